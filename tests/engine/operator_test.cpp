#include "engine_test_support.h"

namespace {

class Operators : public EachSeparator {};

TEST_P(Operators, EvaluateLeftToRight)
{
    CheckChains({
        {"7 + 2 =", "9"},
        {"1 2 . 5 X 4 =", "50"},
        {"2 - 3 =", "-1"},
        {"8 / 4 =", "2"},
        {"2 + 3 X 4 =", "20"},
        {"1 0 - 4 / 3 =", "2"},
        // An operator key right after another only replaces the pending one.
        {"5 + X 3 =", "15"},
        {"5 + / X 3 =", "15"},
        // "=" takes the second operand as the result and does not repeat.
        {"5 + 3 = =", "8"},
        {"5 + 3 = 2 =", "2"},
        {"5 =", "5."},
        {"=", "0."},
        {"+ 5 =", "5."},
        // A result continues as its shown text, rounded to 15 digits.
        {"1 / 3 = X 3 =", "0.999999999999999"},
        {"1 / 3 X 3 =", "1"},
        {"1 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 =", "100000000000000"},
        {"1 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 = X 1 0 0 =", "1E+16"},
        {"1 / 1 0 0 0 0 0 =", "1E-05"},
        {"0 . 1 + 0 . 2 =", "0.3"},
        // A number typed after "=" goes through the "=" branch and shows converted.
        {"7 + 2 = 0 0 5 +", "5"},
        {"0 0 5 +", "005."},
        // No readout shows a negative zero.
        {"0 X - 5 =", "0"},
        {"- 0 X 5 =", "0"},
        {"5 - 5 =", "0"},
    });
}

TEST_P(Operators, MinusDoublesAsASign)
{
    CheckRows({
        {"- 5 + 3 =", {"-0.", "-5.", "-5.", "3.", "-2"}},
        {"5 + - 3 =", {"5.", "5.", "-", "-3.", "2"}},
        {"5 - - 3 =", {"5.", "5.", "-", "-3.", "8"}},
        {"5 X - 3 =", {"5.", "5.", "-", "-3.", "-15"}},
        // While a sign is pending and nothing is gathered, other operators are ignored.
        {"- X 5 =", {"-0.", "-0.", "-5.", "-5."}},
        {"- - 5", {"-0.", "-0.", "-5."}},
        // After "=" the minus key subtracts from the result.
        {"7 + 2 = - 4 =", {"7.", "7.", "2.", "9", "9", "4.", "5"}},
        // A lone "-" captured as an operand reads as 0.
        {"5 - - - 3 =", {"5.", "5.", "-", "-", "-3.", "3"}},
    });
}

TEST_P(Operators, MinusAsASignLeavesThePendingOperator)
{
    EngineHarness h(Sep());
    h.PressAll("5 X -");
    EXPECT_EQ(h.State().LastKeyKind, KeyKind::Neg);
    EXPECT_EQ(h.State().PendingOperator, "X");
    EXPECT_EQ(h.State().OperandCount, 1);
    EXPECT_EQ(std::get<std::string>(h.State().FirstOperand), Localized("5.", Sep()));
}

TEST_P(Operators, DivisionByZeroWarnsAndKeepsTheFirstOperand)
{
    struct Row {
        std::string_view keys;
        std::vector<std::string_view> shows;
    };
    const std::vector<Row> rows{
        {"9 / 0 =", {"9.", "9.", "0.", "9."}},
        {"9 / 0 = 3 =", {"9.", "9.", "0.", "9.", "3.", "3"}},
        {"9 / 3 / 0 =", {"9.", "9.", "3.", "3", "0.", "3"}},
        {"9 / 0 . 0 0 +", {"9.", "9.", "0.", "0.", "0.0", "0.00", "9."}},
        {"5 / - = - 0 =", {"5.", "5.", "-", "-", "-", "-0.", "-"}},
        {"5 / - = - 0 = 3 =", {"5.", "5.", "-", "-", "-", "-0.", "-", "3.", "3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        EngineHarness h(Sep());
        std::vector<std::string> expected;
        for (std::string_view readout : row.shows)
            expected.push_back(Localized(readout, Sep()));
        EXPECT_EQ(h.PressAll(row.keys), expected);
        EXPECT_EQ(h.warnings, std::vector<Warning>{DivideByZero});
    }
}

TEST_P(Operators, StateAfterADivisionByZeroLetsTheUserGoOn)
{
    EngineHarness h(Sep());
    h.PressAll("9 / 0 +");
    const CalculatorState& s = h.State();
    EXPECT_EQ(std::get<std::string>(s.FirstOperand), Localized("9.", Sep()));
    EXPECT_EQ(s.OperandCount, 1);
    EXPECT_EQ(s.PendingOperator, "+");
    EXPECT_EQ(s.LastKeyKind, KeyKind::Ops);
    EXPECT_EQ(h.Readout("1 ="), "10");
}

RUN_WITH_EVERY_SEPARATOR(Operators);

TEST(OperatorCaptions, UnknownCaptionsEvaluateNothingButAreRecorded)
{
    // The window sends whatever caption an operator key carries.
    EngineHarness h;
    h.PressAll("6 + 2");
    h.engine.PressOperator("?");
    EXPECT_EQ(h.engine.ReadoutText(), "8");
    EXPECT_EQ(h.State().PendingOperator, "?");
    EXPECT_EQ(h.Readout("3 ="), "8");
}

TEST(OperatorCaptions, FreshEngineReadsEmptyOperandsAsZero)
{
    EngineHarness h;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(h.State().FirstOperand));
    EXPECT_EQ(h.Readout("% 5 ="), "0");
}

}  // namespace
