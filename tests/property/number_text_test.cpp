// Every finite double, not only the ones the engine's tables name, must
// write as a readout number that reads back to a value writing the same
// text; otherwise a shown result could not be calculated on.

#include "engine_test_support.h"
#include "key_sequence_checks.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace {

std::optional<std::string> RoundTripFault(double number, const std::string& separator)
{
    const std::string text = NumberToText(number, separator);
    if (!key_sequence::IsReadoutNumber(text, separator) || text.ends_with(separator))
        return "writes \"" + text + "\"";
    if (number == 0 && text != "0")
        return "writes zero as \"" + text + "\"";
    const std::optional<double> back = TextToNumber(text, separator);
    if (!back)
        return "\"" + text + "\" reads back as out of range";
    if (NumberToText(*back, separator) != text)
        return "\"" + text + "\" reads back as \"" + NumberToText(*back, separator) + "\"";
    // Fifteen significant digits: the text is within a few parts in 1E+15
    // of the number, but for the subnormals, whose own spacing is coarser.
    if (std::abs(*back - number) > 1e-14 * std::abs(number) &&
        std::abs(number) >= std::numeric_limits<double>::min())
        return "\"" + text + "\" is too far from the number";
    return std::nullopt;
}

void ExpectRoundTrip(double number, const std::string& separator, int& failures)
{
    if (failures >= 5)
        return;
    if (std::optional<std::string> fault = RoundTripFault(number, separator)) {
        ADD_FAILURE() << std::hexfloat << number << std::defaultfloat << " (" << number << ") " << *fault;
        ++failures;
    }
}

TEST(NumberTextProperty, AnyFiniteDoubleReadsBackAsItsOwnText)
{
    std::mt19937_64 random(19'890'611);
    int failures = 0;
    for (int i = 0; i < 300'000; ++i) {
        const double number = std::bit_cast<double>(random());
        if (std::isfinite(number))
            ExpectRoundTrip(number, AllSeparators[static_cast<std::size_t>(i) % 3], failures);
    }
}

// Rounding to fifteen digits can carry into the next power of ten, and the
// exponent form starts at 1E+15 and below 1E-04: the numbers either side of
// every power of ten are where a carry or a switch of form goes wrong.
TEST(NumberTextProperty, NumbersBesideEveryPowerOfTen)
{
    int failures = 0;
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const std::string text = "1e" + std::to_string(exponent);
        double power = 0;
        std::from_chars(text.data(), text.data() + text.size(), power);
        for (double start : {power, -power}) {
            double up = start, down = start;
            for (int step = 0; step < 4; ++step) {
                for (const std::string& separator : AllSeparators) {
                    ExpectRoundTrip(up, separator, failures);
                    ExpectRoundTrip(down, separator, failures);
                }
                up = std::nextafter(up, std::numeric_limits<double>::infinity());
                down = std::nextafter(down, -std::numeric_limits<double>::infinity());
            }
            // Just under a power, where 15 nines round up into it.
            ExpectRoundTrip(start * (1 - 4e-16), ".", failures);
            ExpectRoundTrip(start * (1 - 6e-16), ".", failures);
        }
    }
    for (double edge : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                        std::numeric_limits<double>::denorm_min(), 0.0, -0.0}) {
        ExpectRoundTrip(edge, ".", failures);
        ExpectRoundTrip(std::nextafter(edge, 0.0), ".", failures);
    }
}

}  // namespace
