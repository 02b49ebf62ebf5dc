/*
 * Checks the conversions between doubles, stored values and readout text directly, without
 * pressing a key. Most tables are written with a full stop, and Localized brings them into the
 * separator under test. Formatting and parsing have to agree, since a shown result is read back as
 * text when the user calculates on.
 */
#include "engine_test_support.h"

#include <cmath>
#include <limits>

namespace {

struct FormatRow {
    double number;
    std::string_view text;
};

class NumberText : public EachSeparator {};

TEST_P(NumberText, WritesFifteenSignificantDigitsWithoutTrailingZeros)
{
    // Plain notation covers 0.0001 up to 15 integer digits; 1e-5 and 1e15 switch to an exponent.
    // The largest double, 1.7976931348623157e308, is expected to end in 231 because rounding up to
    // 232 would write a number past the double range, which TextToNumber refuses.
    const std::vector<FormatRow> rows{
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1e14, "100000000000000"},
        {0.0001, "0.0001"},
        {-2, "-2"},
        {15, "15"},
        {-78.5, "-78.5"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789.125, "123456789.125"},
        {1e16, "1E+16"},
        {1.23456789012345678e17, "1.23456789012346E+17"},
        {1e-5, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {2.5e-300, "2.5E-300"},
        // Rounding to 15 digits carries into the exponent.
        {999999999999999.9, "1E+15"},
        {0.000099999999999999999, "0.0001"},
        {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // No readout ever shows a negative zero.
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const FormatRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << "number: " << row.number);
        EXPECT_EQ(NumberToText(row.number, Sep()), Localized(row.text, Sep()));
    }
}

TEST_P(NumberText, ReadsBackToAValueThatPrintsTheSame)
{
    for (double number : {1.0 / 3.0, -2.0 / 3.0, 1e16, 1.23456789012345678e17, 1e-5, 0.1 + 0.2,
                          123.456, 5e-324, 1.7976931348623157e308, 9.87654321e-100}) {
        const std::string text = NumberToText(number, Sep());
        SCOPED_TRACE(text);
        const std::optional<double> back = TextToNumber(text, Sep());
        // Must stop the test on a refused text, as the next line dereferences the optional.
        ASSERT_TRUE(back.has_value());
        // The text has to survive the round trip, not the double: 0.333333333333333 reads as a
        // slightly different number from 1.0 / 3.0 but prints the same.
        EXPECT_EQ(NumberToText(*back, Sep()), text);
    }
}

struct ParseRow {
    std::string_view text;
    double number;
};

TEST_P(NumberText, ReadsEveryReadoutTheEngineWrites)
{
    const std::vector<ParseRow> rows{
        {"12.", 12},     {"00.", 0},       {"78.5", 78.5},   {"-7.", -7},     {"-0.", 0},
        {"0.", 0},       {".5", 0.5},      {"-0.5", -0.5},   {"15", 15},      {"1E+16", 1e16},
        {"1E-05", 1e-5}, {"-2.5E-300", -2.5e-300},           {"005.", 5},
        // Texts that are no number read as 0.
        {"-", 0},        {"", 0},          {".", 0},          {"1.2.", 0},     {"1E", 0},
        {"inf", 0},      {"nan", 0},       {"--5.", 0},      {"5-", 0},
    };
    for (const ParseRow& row : rows) {
        const std::string text = Localized(row.text, Sep());
        SCOPED_TRACE(text);
        // A text that is no number gives an optional holding 0, not an empty one, which marks a
        // number out of range. The whole text must parse: stopping at the first odd character
        // would read "1E" as 1.
        EXPECT_EQ(TextToNumber(text, Sep()), std::optional<double>(row.number));
    }
}

TEST_P(NumberText, NumbersBeyondTheDoubleRangeAreRefused)
{
    const std::string huge = "1" + std::string(400, '0') + ".";
    // 1.8E+308 lies only just past the largest double, about 1.798E+308.
    for (const std::string& text : {huge, "-" + huge, std::string("1.8E+308"), std::string("1E+400")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextToNumber(Localized(text, Sep()), Sep()), std::nullopt);
    }
}

TEST_P(NumberText, NumbersTooSmallForADoubleReadAsTheNearestDouble)
{
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // Comparing with a plain double also fails on an empty optional, so these checks prove that
    // tiny numbers are not refused.
    EXPECT_EQ(TextToNumber(Localized(tiny, Sep()), Sep()), 0.0);
    EXPECT_EQ(TextToNumber(Localized("-1E-400", Sep()), Sep()), 0.0);
    EXPECT_EQ(TextToNumber(Localized("1E-311", Sep()), Sep()), 1e-311);
    EXPECT_EQ(TextToNumber(Localized("4.9E-324", Sep()), Sep()), std::numeric_limits<double>::denorm_min());
}

TEST_P(NumberText, ValuesConvertByKind)
{
    EXPECT_EQ(ValueToNumber(CalcValue{}), 0.0);
    EXPECT_EQ(ValueToText(CalcValue{}, Sep()), "");
    EXPECT_EQ(ValueToNumber(CalcValue{2.5}), 2.5);
    EXPECT_EQ(ValueToText(CalcValue{2.5}, Sep()), Localized("2.5", Sep()));
    // An operand still held as text shows exactly as it was captured, and
    // reads in the notation it was captured in, whatever separator the
    // caller writes with now.
    const std::string typed = Localized("005.25", Sep());
    // The value carries its own separator, which is why ValueToNumber takes none: "005,25"
    // captured with a comma still reads as 5.25 after a change to a full stop.
    const CalcValue captured = CapturedText{typed, Sep()};
    for (const char* now : {".", ",", "\u066B"}) {
        SCOPED_TRACE(now);
        EXPECT_EQ(ValueToText(captured, now), typed);
        EXPECT_EQ(ValueToNumber(captured), 5.25);
    }
}

RUN_WITH_EVERY_SEPARATOR(NumberText);

}  // namespace
