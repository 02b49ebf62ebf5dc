// NumberToText writes through the standard library's general format. Before
// that it built the same text by hand from the scientific and fixed formats;
// that version is kept here, and only here, as the reference the library's
// text must match on millions of doubles, the largest ones included.

#include "engine_test_support.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

namespace {

// Writes each double two ways and fails where the texts differ. ReferenceNumberToText rounds once
// to scientific form, reads the decimal exponent from that text and picks exponent or fixed
// notation by it; both paths end in the zero trimming here, which leaves a text without a point
// alone, so 100 keeps its zeros. Each test feeds an AgainstReference of its own, so the failure
// limit and the printed count start afresh. The tests differ in how they choose doubles: raw bit
// patterns, decimal text and arithmetic, or neighbours of powers of ten and of the range's ends.
std::string_view ReferenceTrimFractionZeros(std::string_view text)
{
    if (text.find('.') == std::string_view::npos)
        return text;
    while (text.back() == '0')
        text.remove_suffix(1);
    if (text.back() == '.')
        text.remove_suffix(1);
    return text;
}

// The earlier NumberToText, for a full stop.
std::string ReferenceNumberToText(double number)
{
    constexpr int digits = 15;
    // Catches -0.0 too, which compares equal to zero and so loses its sign.
    if (number == 0)
        return "0";
    std::array<char, 64> buffer{};
    const auto scientificEnd =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific, digits - 1)
            .ptr;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(scientificEnd - buffer.data()));
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    // Starts past the sign because from_chars rejects a plus.
    std::from_chars(scientific.data() + e + 2, scientificEnd, exponent);
    if (scientific[e + 1] == '-')
        exponent = -exponent;

    // The exponent is the one after rounding: 999999999999999.9 has already become
    // 1.00000000000000e+15 and takes the exponent form.
    if (exponent < -4 || exponent >= digits) {
        const std::string_view mantissa = scientific.substr(0, e);
        double back = 0;
        // The largest double rounds up to 1.79769313486232e+308, which no longer fits a double.
        // Writing more digits and cutting them gives 1.79769313486231 instead. The mantissa is a
        // view into buffer, so copying there changes it. Numbers too small are also reported as
        // out of range, so the exponent must be positive.
        if (std::from_chars(scientific.data(), scientificEnd, back).ec == std::errc::result_out_of_range &&
            exponent > 0) {
            std::array<char, 64> longer{};
            std::to_chars(longer.data(), longer.data() + longer.size(), number, std::chars_format::scientific,
                          digits + 2);
            std::copy(longer.data(), longer.data() + mantissa.size(), buffer.data());
        }
        std::string text(ReferenceTrimFractionZeros(mantissa));
        text += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10)
            text += '0';
        text += std::to_string(std::abs(exponent));
        return text;
    }
    std::array<char, 64> fixed{};
    // Keeps fifteen significant digits: 1234.5 has exponent 3, gets 11 decimals and is trimmed
    // back to "1234.5".
    const auto fixedEnd = std::to_chars(fixed.data(), fixed.data() + fixed.size(), number,
                                        std::chars_format::fixed, digits - 1 - exponent)
                              .ptr;
    return std::string(
        ReferenceTrimFractionZeros({fixed.data(), static_cast<std::size_t>(fixedEnd - fixed.data())}));
}

class AgainstReference {
public:
    void Check(double number)
    {
        ++m_Checked;
        if (m_Failures >= 5)
            return;
        const std::string text = NumberToText(number, ".");
        const std::string expected = ReferenceNumberToText(number);
        if (text != expected) {
            // Hexfloat names the exact double, where neighbours could share a short decimal form.
            ADD_FAILURE() << std::hexfloat << number << std::defaultfloat << " writes \"" << text
                          << "\", the reference \"" << expected << "\"";
            ++m_Failures;
        }
    }

    ~AgainstReference() { std::printf("%zu doubles compared\n", m_Checked); }

private:
    std::size_t m_Checked = 0;
    int m_Failures = 0;
};

TEST(NumberTextReference, RandomBitPatterns)
{
    std::mt19937_64 random(20'261'222);
    AgainstReference check;
    for (int i = 0; i < 1'000'000; ++i) {
        // Random bits spread over all exponents, subnormals included; infinities and NaNs are
        // dropped below.
        const double number = std::bit_cast<double>(random());
        if (std::isfinite(number))
            check.Check(number);
    }
}

// Numbers as people type and calculate them: up to 17 significant digits at
// any decimal exponent, whole numbers, short fractions and quotients.
TEST(NumberTextReference, DecimalNumbers)
{
    std::mt19937_64 random(19'700'101);
    AgainstReference check;
    std::uniform_int_distribution<int> digitCount(1, 17);
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::uniform_int_distribution<std::int64_t> small(-999'999, 999'999);
    for (int i = 0; i < 300'000; ++i) {
        std::string text = std::to_string(random() % 2 ? 1 : 9);
        for (int d = digitCount(random); d > 1; --d)
            text += static_cast<char>('0' + random() % 10);
        text += "e" + std::to_string(exponent(random));
        double number = 0;
        // The exponents drawn reach past both ends of the double range, and texts that don't fit
        // are skipped.
        if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc())
            check.Check(random() % 2 ? number : -number);

        const double a = static_cast<double>(small(random));
        // Setting the lowest bit makes b odd, so the division below never meets zero.
        const double b = static_cast<double>(small(random) | 1);
        check.Check(a);
        check.Check(a / b);
        check.Check(a / 100.0);
        check.Check(a * 1e10 + b / 1e5);
    }
}

// Where the 15-digit rounding carries into a new power of ten or leaves the
// double range.
TEST(NumberTextReference, EdgesOfEveryPowerOfTenAndOfTheRange)
{
    AgainstReference check;
    for (int exponent = -324; exponent <= 308; ++exponent) {
        const std::string text = "1e" + std::to_string(exponent);
        double power = 0;
        // 1e-324 is too small for a double, so power stays 0 and the walk covers zero and the
        // smallest subnormals.
        std::from_chars(text.data(), text.data() + text.size(), power);
        // The factor lands near the point where fifteen nines carry into the next power, and the
        // steps cross it both ways.
        for (double start : {power, -power, power * (1 - 5e-16), -power * (1 - 5e-16)}) {
            double up = start, down = start;
            for (int step = 0; step < 32; ++step) {
                check.Check(up);
                check.Check(down);
                up = std::nextafter(up, std::numeric_limits<double>::infinity());
                down = std::nextafter(down, -std::numeric_limits<double>::infinity());
            }
        }
    }
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Walk {
        double from, towards;
    };
    for (const Walk walk : {Walk{std::numeric_limits<double>::max(), 0.0},
                            Walk{-std::numeric_limits<double>::max(), 0.0},
                            Walk{std::numeric_limits<double>::denorm_min(), infinity},
                            Walk{-std::numeric_limits<double>::denorm_min(), -infinity}}) {
        double number = walk.from;
        for (int step = 0; step < 10'000; ++step) {
            check.Check(number);
            number = std::nextafter(number, walk.towards);
        }
    }
    // Literal texts hold even if both writers were wrong alike, and the second covers a comma,
    // which Check never passes.
    EXPECT_EQ(NumberToText(std::numeric_limits<double>::max(), "."), "1.79769313486231E+308");
    EXPECT_EQ(NumberToText(-std::numeric_limits<double>::max(), ","), "-1,79769313486231E+308");
}

}  // namespace
