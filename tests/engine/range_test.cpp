/*
 * Drives the engine by key presses to numbers and results at both ends of the double range. One
 * too large is refused with a single OutOfRange warning while the first operand stays in place;
 * one too small silently becomes the nearest double. Typed numbers remain text until a key has to
 * calculate with them, so the tests check when the warning comes as well as the state it leaves.
 */
#include "engine_test_support.h"

#include <cmath>

namespace {

class Range : public EachSeparator {
protected:
    // Presses one key per character: digits, "." and a leading "-".
    void TypeDigits(EngineHarness& h, std::string_view keys)
    {
        for (char key : keys)
            h.Press(std::string(1, key));
    }

    void TypePowerOfTen(EngineHarness& h, int zeros)
    {
        h.Press("1");
        for (int i = 0; i < zeros; ++i)
            h.Press("0");
    }

    // The final 1 stands one place beyond the zeros, so 310 zeros spell 1e-311.
    void TypeTinyNumber(EngineHarness& h, int zeros)
    {
        h.Press(".");
        for (int i = 0; i < zeros; ++i)
            h.Press("0");
        h.Press("1");
    }

    // A typed number shows a trailing separator even before any decimal key, so the expected text
    // ends in one.
    std::string PowerText(std::size_t zeros) const { return "1" + std::string(zeros, '0') + Sep(); }
};

TEST_P(Range, ATypedNumberBeyondTheRangeWarnsOnceAtTheOperatorThatMeetsIt)
{
    EngineHarness h(Sep());
    TypePowerOfTen(h, 400);
    h.PressAll("+ 1");
    EXPECT_TRUE(h.warnings.empty()) << "capturing the operand converts nothing";
    h.Press("=");
    EXPECT_EQ(h.warnings, std::vector<Warning>{OutOfRange});
    const CalculatorState& s = h.State();
    EXPECT_EQ(ValueToText(s.FirstOperand, Sep()), PowerText(400));
    EXPECT_EQ(s.ReadoutText, PowerText(400));
    EXPECT_EQ(s.OperandCount, 1);
    // Refusing the calculation does not undo the key: "=" still becomes the pending operator.
    EXPECT_EQ(s.PendingOperator, "=");
    EXPECT_EQ(s.LastKeyKind, KeyKind::Ops);
}

TEST_P(Range, AHugeSecondOperandIsRefusedByEveryOperator)
{
    for (std::string_view op : {"+", "-", "X", "/", "="}) {
        SCOPED_TRACE(op);
        EngineHarness h(Sep());
        h.PressAll("5");
        h.Press(op);
        TypePowerOfTen(h, 400);
        // After a typed number "-" is an operator: it evaluates op, which is refused, and then
        // becomes pending itself, so "2 =" below gives 5 - 2 = 3.
        h.Press("-");
        EXPECT_EQ(h.warnings, std::vector<Warning>{OutOfRange});
        EXPECT_EQ(ValueToText(h.State().FirstOperand, Sep()), Localized("5.", Sep()));
        EXPECT_EQ(h.engine.ReadoutText(), Localized("5.", Sep()));
        EXPECT_EQ(h.State().PendingOperator, "-");
        EXPECT_EQ(h.State().OperandCount, 1);
        // The user goes on from the kept operand.
        EXPECT_EQ(h.Readout("2 ="), "3");
    }
}

TEST_P(Range, AComputedResultBeyondTheRangeIsNeverStored)
{
    const std::string power199 = "1" + std::string(199, '0');
    const std::string nines308 = "9" + std::string(308, '0');
    struct Row {
        std::string_view name;
        std::string first;
        std::string_view op;
        std::string second;
        std::string_view then;
    };
    // In the product row each operand fits and only the result, 1e398, does not. The quotient row
    // divides 1e199 by 1e-200, giving 1e399; in the percent row 1e201 first shrinks to 1e199.
    const std::vector<Row> rows{
        {"product of two 200-digit numbers", power199, "X", power199, ""},
        {"sum at the top of the range", nines308, "+", nines308, ""},
        {"difference at the bottom of the range", "-" + nines308, "-", nines308, ""},
        {"quotient by a tiny number", power199, "/", "." + std::string(199, '0') + "1", ""},
        {"percent product", power199, "X", power199 + "00", "%"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineHarness h(Sep());
        TypeDigits(h, row.first);
        h.Press(row.op);
        TypeDigits(h, row.second);
        h.PressAll(row.then);
        const CalcValue firstBefore = h.State().FirstOperand;
        h.Press("=");
        EXPECT_EQ(h.warnings, std::vector<Warning>{OutOfRange});
        EXPECT_EQ(h.State().FirstOperand, firstBefore);
        EXPECT_EQ(h.engine.ReadoutText(), ValueToText(firstBefore, Sep()));
        EXPECT_EQ(h.State().OperandCount, 1);
        EXPECT_EQ(h.State().PendingOperator, "=");
    }
}

TEST_P(Range, PercentOnAHugeReadoutWarnsAndChangesNothing)
{
    EngineHarness h(Sep());
    h.PressAll("7 +");
    TypePowerOfTen(h, 400);
    // A copy, so that it cannot follow the engine into its next state. LastKeyKind matters as much
    // as the text: the digit typed afterwards must extend the number, landing at index 401, after
    // the 1 and 400 zeros and before the separator.
    const CalculatorState before = h.State();
    h.Press("%");
    EXPECT_EQ(h.warnings, std::vector<Warning>{OutOfRange});
    const CalculatorState& after = h.State();
    EXPECT_EQ(after.ReadoutText, before.ReadoutText);
    EXPECT_EQ(after.FirstOperand, before.FirstOperand);
    EXPECT_EQ(after.SecondOperand, before.SecondOperand);
    EXPECT_EQ(after.ReadoutSnapshot, before.ReadoutSnapshot);
    EXPECT_EQ(after.OperandCount, before.OperandCount);
    EXPECT_EQ(after.LastKeyKind, before.LastKeyKind);
    EXPECT_EQ(after.PendingOperator, before.PendingOperator);
    EXPECT_EQ(after.FractionEntry, before.FractionEntry);
    // Typing goes on where it was.
    EXPECT_EQ(h.Readout("5"), PowerText(400).insert(401, "5"));
}

TEST_P(Range, NumbersTooSmallReadAsTheNearestDoubleWithoutWarning)
{
    EngineHarness h(Sep());
    TypeTinyNumber(h, 400);
    h.PressAll("X 1 =");
    EXPECT_EQ(h.engine.ReadoutText(), "0");

    EngineHarness subnormal(Sep());
    TypeTinyNumber(subnormal, 310);
    subnormal.PressAll("X 1 =");
    // Compared as a number because a subnormal holds fewer than 15 significant digits, so its text
    // need not be 1E-311.
    EXPECT_EQ(TextToNumber(subnormal.engine.ReadoutText(), Sep()), 1e-311);

    EXPECT_TRUE(h.warnings.empty());
    EXPECT_TRUE(subnormal.warnings.empty());
}

TEST_P(Range, TheLargestDoubleStillCalculates)
{
    EngineHarness h(Sep());
    TypePowerOfTen(h, 307);
    // 1e307 times 17 is 1.7e308, under the limit of about 1.798e308; times 18 would pass it.
    h.PressAll("X 1 7 =");
    EXPECT_EQ(h.engine.ReadoutText(), Localized("1.7E+308", Sep()));
    EXPECT_TRUE(h.warnings.empty());
}

RUN_WITH_EVERY_SEPARATOR(Range);

}  // namespace
