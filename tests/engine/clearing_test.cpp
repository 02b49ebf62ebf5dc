#include "engine_test_support.h"

namespace {

class Clearing : public EachSeparator {};

TEST_P(Clearing, ResetShowsZeroWithTheSeparator)
{
    EngineHarness h(Sep());
    EXPECT_EQ(h.engine.ReadoutText(), "0" + Sep());
    const CalculatorState& s = h.State();
    EXPECT_EQ(s.OperandCount, 0);
    EXPECT_EQ(s.LastKeyKind, KeyKind::None);
    EXPECT_EQ(s.PendingOperator, " ");
    EXPECT_FALSE(s.FractionEntry);
}

TEST_P(Clearing, CancelReturnsToTheResetStateWithZeroOperands)
{
    for (std::string_view keys : {"7 + 2 =", "5 0 X 2 0 % %", "9 / 0 =", "5 + - . 3", "1 2 . 5", "- 5 X"}) {
        SCOPED_TRACE(keys);
        EngineHarness h(Sep());
        h.PressAll(keys);
        h.warnings.clear();
        h.Press("C");
        const CalculatorState& s = h.State();
        EXPECT_EQ(s.ReadoutText, "0" + Sep());
        EXPECT_EQ(s.OperandCount, 0);
        EXPECT_EQ(s.LastKeyKind, KeyKind::None);
        EXPECT_EQ(s.PendingOperator, " ");
        EXPECT_FALSE(s.FractionEntry);
        EXPECT_EQ(s.FirstOperand, CalcValue{0.0});
        EXPECT_EQ(s.SecondOperand, CalcValue{0.0});
    }
}

TEST_P(Clearing, ClearKeysChains)
{
    CheckChains({
        // "CE" keeps the calculation when a number follows...
        {"5 + 3 CE 4 =", "9"},
        // ...but an operator straight after it takes the cleared zero.
        {"5 + 3 CE =", "0."},
        {"5 + 3 C 4 =", "4."},
        {"7 + 2 = C 5 0 % 3 +", "0"},
        {"5 0 % 3 +", "0"},
        {"8 CE 2 =", "2."},
        {"5 CE -", "-0."},
        {"1 . 5 CE 2", "2."},
        {"- CE 4 =", "4."},
    });
}

TEST_P(Clearing, ClearEntryLeavesTheCalculationAlone)
{
    EngineHarness h(Sep());
    h.PressAll("5 + 3 CE");
    const CalculatorState& s = h.State();
    EXPECT_EQ(s.ReadoutText, "0" + Sep());
    EXPECT_EQ(s.LastKeyKind, KeyKind::ClearEntry);
    EXPECT_EQ(s.OperandCount, 1);
    EXPECT_EQ(s.PendingOperator, "+");
    EXPECT_FALSE(s.FractionEntry);
}

RUN_WITH_EVERY_SEPARATOR(Clearing);

}  // namespace
