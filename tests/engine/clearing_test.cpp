/*
 * Checks what the C and CE keys leave behind: C returns the engine to its reset state, while CE
 * drops only the number being typed. Most tests start a fresh harness with the separator under
 * test, press a string of keys parted by spaces, and compare the engine's state afterwards. The
 * chains instead go on calculating after the clear, where leftover state would show in the
 * readout.
 */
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
        // A variant compares its alternative as well as its value, so an operand that is merely
        // unassigned would fail: C must leave the number zero.
        EXPECT_EQ(s.FirstOperand, CalcValue{0.0});
        EXPECT_EQ(s.SecondOperand, CalcValue{0.0});
    }
}

TEST_P(Clearing, ClearKeysChains)
{
    // The fourth and fifth chains differ only by a calculation ended with C, and must show the
    // same "0".
    CheckChains({
        // "CE" keeps the calculation when a number follows...
        {"5 + 3 CE 4 =", "9", NoWarning},
        // ...but an operator straight after it takes the cleared zero.
        {"5 + 3 CE =", "0.", NoWarning},
        {"5 + 3 C 4 =", "4.", NoWarning},
        {"7 + 2 = C 5 0 % 3 +", "0", NoWarning},
        {"5 0 % 3 +", "0", NoWarning},
        {"8 CE 2 =", "2.", NoWarning},
        {"5 CE -", "-0.", NoWarning},
        {"1 . 5 CE 2", "2.", NoWarning},
        {"- CE 4 =", "4.", NoWarning},
    });
}

// "CE" clears the number being typed, fraction entry included, and leaves
// the calculation alone.
TEST_P(Clearing, ClearEntryLeavesTheCalculationAlone)
{
    // The count and pending operator are those from before CE, which must leave both as they were.
    struct Row {
        std::string_view keys;
        std::int16_t count;
        std::string_view pending;
        Warnings warns;
    };
    // A pending " " means no operator yet. The last row expects a warning because the division
    // raised it before CE, and nothing empties the harness's list in between.
    const std::vector<Row> rows{
        {"5 + 3 CE", 1, "+", NoWarning},
        {"1 . 5 CE", 0, " ", NoWarning},
        {". CE", 0, " ", NoWarning},
        {"5 + 2 . 2 5 CE", 1, "+", NoWarning},
        {"- . 5 CE", 0, " ", NoWarning},
        {"5 0 X 2 0 % . 5 CE", 2, "%", NoWarning},
        {"9 / 0 = . 5 CE", 1, "=", {DivideByZero}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        EngineHarness h(Sep());
        h.PressAll(row.keys);
        const CalculatorState& s = h.State();
        EXPECT_EQ(s.ReadoutText, "0" + Sep());
        EXPECT_EQ(s.LastKeyKind, KeyKind::ClearEntry);
        EXPECT_FALSE(s.FractionEntry);
        EXPECT_EQ(s.OperandCount, row.count);
        EXPECT_EQ(s.PendingOperator, row.pending);
        EXPECT_EQ(h.warnings, row.warns);
    }
}

RUN_WITH_EVERY_SEPARATOR(Clearing);

}  // namespace
