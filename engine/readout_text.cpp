#include "readout_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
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

std::string WithSeparator(std::string_view ascii, std::string_view separator)
{
    std::string text;
    text.reserve(ascii.size() + separator.size());
    for (char c : ascii) {
        if (c == '.')
            text += separator;
        else
            text += c;
    }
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

std::string FormatZero(std::string_view pattern, std::string_view separator)
{
    assert(pattern == "0." || pattern == "-0." || pattern == ".");
    pattern.remove_suffix(1);
    std::string text(pattern);
    text += separator;
    return text;
}

std::string NumberToText(double number, std::string_view separator)
{
    assert(std::isfinite(number));
    if (number == 0)
        return "0";  // also for -0: a readout of "-0" would only puzzle

    // Rounding to 15 digits first decides the exponent: 999999999999999.9
    // becomes 1E+15, not a 16-digit whole number.
    std::array<char, 64> buffer{};
    auto [sciEnd, sciError] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                            std::chars_format::scientific, SignificantDigits - 1);
    assert(sciError == std::errc());
    const std::string_view scientific(buffer.data(), sciEnd - buffer.data());
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 2, sciEnd, exponent);
    if (scientific[e + 1] == '-')
        exponent = -exponent;

    if (exponent < -4 || exponent >= SignificantDigits) {
        std::string_view mantissa = scientific.substr(0, e);
        double back = 0;
        if (std::from_chars(scientific.data(), sciEnd, back).ec == std::errc::result_out_of_range &&
            exponent > 0) {
            // Near the top of the range, rounding up to 15 digits lands
            // beyond the largest double, and the shown result could not be
            // used again. Cutting the digits off instead stays inside.
            std::array<char, 64> longer{};
            [[maybe_unused]] auto written = std::to_chars(longer.data(), longer.data() + longer.size(), number,
                                                          std::chars_format::scientific, SignificantDigits + 2);
            assert(written.ec == std::errc());
            std::copy(longer.data(), longer.data() + mantissa.size(), buffer.data());
        }
        std::string text = WithSeparator(TrimFractionZeros(mantissa), separator);
        text += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10)
            text += '0';
        text += std::to_string(std::abs(exponent));
        return text;
    }

    std::array<char, 64> fixedBuffer{};
    auto [fixedEnd, fixedError] =
        std::to_chars(fixedBuffer.data(), fixedBuffer.data() + fixedBuffer.size(), number,
                      std::chars_format::fixed, SignificantDigits - 1 - exponent);
    assert(fixedError == std::errc());
    return WithSeparator(TrimFractionZeros({fixedBuffer.data(), std::size_t(fixedEnd - fixedBuffer.data())}),
                         separator);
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

std::optional<double> ValueToNumber(const CalcValue& value, std::string_view separator)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const std::string* text = std::get_if<std::string>(&value))
        return TextToNumber(*text, separator);
    return 0.0;
}

std::string ValueToText(const CalcValue& value, std::string_view separator)
{
    if (const double* number = std::get_if<double>(&value))
        return NumberToText(*number, separator);
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

std::string LocaleDecimalSeparator()
{
    // newlocale reads the environment itself, without touching the locale of
    // the process or of other threads.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (locale == locale_t(nullptr))
        return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator.empty() ? "." : separator;
}
