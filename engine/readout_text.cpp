#include "readout_text.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr int SignificantDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimFractionZeros(std::string_view text)
{
    if (text.find('.') == std::string_view::npos)
        return text;
    while (text.back() == '0')
        text.remove_suffix(1);
    if (text.back() == '.')
        text.remove_suffix(1);
    return text;
}

// Decimal order of magnitude of a well-formed ASCII number ("-0012.5e3" is
// 5): positive means the value is at least 1. Only asked when from_chars
// reports a value out of range, to tell an overflow from an underflow.
long long DecimalMagnitude(std::string_view ascii)
{
    std::size_t i = ascii.starts_with('-') ? 1 : 0;
    long long magnitude = 0;
    bool seenNonZero = false;
    for (; i < ascii.size() && IsDigit(ascii[i]); ++i) {
        seenNonZero = seenNonZero || ascii[i] != '0';
        if (seenNonZero)
            ++magnitude;
    }
    if (i < ascii.size() && ascii[i] == '.') {
        for (++i; i < ascii.size() && IsDigit(ascii[i]); ++i) {
            if (seenNonZero)
                break;
            if (ascii[i] != '0')
                seenNonZero = true;
            else
                --magnitude;
        }
        while (i < ascii.size() && IsDigit(ascii[i]))
            ++i;
    }
    if (i < ascii.size() && ascii[i] == 'e') {
        ++i;
        bool negative = ascii[i] == '-';
        if (ascii[i] == '-' || ascii[i] == '+')
            ++i;
        long long exponent = 0;
        for (; i < ascii.size(); ++i) {
            exponent = exponent * 10 + (ascii[i] - '0');
            if (exponent > 1'000'000'000)
                break;  // far beyond either end of the double range already
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

// The text rewritten in the notation from_chars reads, or nothing when it
// does not follow the readout grammar.
std::optional<std::string> ToAsciiNumber(std::string_view text, std::string_view separator)
{
    std::string ascii;
    ascii.reserve(text.size() + 1);
    std::size_t i = 0;
    if (text.starts_with('-')) {
        ascii += '-';
        ++i;
    }
    std::size_t digits = 0;
    auto takeDigits = [&] {
        while (i < text.size() && IsDigit(text[i])) {
            ascii += text[i++];
            ++digits;
        }
    };
    takeDigits();
    if (text.substr(i).starts_with(separator)) {
        ascii += '.';
        i += separator.size();
        takeDigits();
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ascii += text[i++];
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ascii += text[i++];
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return ascii;
}

}  // namespace

std::string NumberToText(double number, std::string_view separator)
{
    assert(std::isfinite(number));
    if (number == 0)
        return "0";  // also for -0: a readout of "-0" would only puzzle

    // The general format is the readout's rule: 15 significant digits, no
    // trailing zeros, and the exponent form when the exponent of the rounded
    // value is below -4 or at least 15, with a sign and two or more digits.
    // Rounding first decides the form: 999999999999999.9 becomes 1e+15.
    std::array<char, 32> buffer{};
    char* const begin = buffer.data();
    const auto general = std::to_chars(begin, begin + buffer.size(), number, std::chars_format::general,
                                       SignificantDigits);
    assert(general.ec == std::errc());
    std::string_view ascii(begin, static_cast<std::size_t>(general.ptr - begin));

    double back = 0;
    std::string cut;
    if (std::from_chars(ascii.data(), ascii.data() + ascii.size(), back).ec == std::errc::result_out_of_range) {
        // Near the top of the range, rounding up to 15 digits lands beyond
        // the largest double, and the shown result could not be used again.
        // Cutting the digits off instead stays inside. Two more digits than
        // shown cannot carry into the cut-off ones this close to the top.
        std::array<char, 32> longer{};
        const auto written = std::to_chars(longer.data(), longer.data() + longer.size(), number,
                                           std::chars_format::scientific, SignificantDigits + 1);
        assert(written.ec == std::errc());
        const std::string_view full(longer.data(), static_cast<std::size_t>(written.ptr - longer.data()));
        const std::size_t e = full.find('e');
        // "d." and 14 more digits, after the sign.
        const std::size_t mantissa = (number < 0 ? 2u : 1u) + static_cast<std::size_t>(SignificantDigits);
        cut = std::string(TrimFractionZeros(full.substr(0, mantissa)));
        cut += full.substr(e);
        ascii = cut;
    }

    std::string text;
    text.reserve(ascii.size() + separator.size());
    for (char c : ascii) {
        if (c == '.')
            text += separator;
        else if (c == 'e')
            text += 'E';
        else
            text += c;
    }
    return text;
}

std::optional<double> TextToNumber(std::string_view text, std::string_view separator)
{
    const std::optional<std::string> ascii = ToAsciiNumber(text, separator);
    if (!ascii)
        return 0.0;
    double value = 0;
    const char* end = ascii->data() + ascii->size();
    auto [ptr, error] = std::from_chars(ascii->data(), end, value);
    if (error == std::errc::result_out_of_range) {
        if (DecimalMagnitude(*ascii) > 0)
            return std::nullopt;
        return ascii->starts_with('-') ? -0.0 : 0.0;
    }
    assert(error == std::errc() && ptr == end);
    return value;
}

std::optional<double> ValueToNumber(const CalcValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const CapturedText* text = std::get_if<CapturedText>(&value))
        return TextToNumber(text->Text, text->Separator);
    return 0.0;
}

std::string ValueToText(const CalcValue& value, std::string_view separator)
{
    if (const double* number = std::get_if<double>(&value))
        return NumberToText(*number, separator);
    if (const CapturedText* text = std::get_if<CapturedText>(&value))
        return text->Text;
    return {};
}
