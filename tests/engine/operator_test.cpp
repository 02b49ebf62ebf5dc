#include "engine_test_support.h"

namespace {

class Operators : public EachSeparator {};

TEST_P(Operators, EvaluateLeftToRight)
{
    CheckChains({
        {"7 + 2 =", "9", NoWarning},
        {"1 2 . 5 X 4 =", "50", NoWarning},
        {"2 - 3 =", "-1", NoWarning},
        {"8 / 4 =", "2", NoWarning},
        {"2 + 3 X 4 =", "20", NoWarning},
        {"1 0 - 4 / 3 =", "2", NoWarning},
        // An operator key right after another only replaces the pending one.
        {"5 + X 3 =", "15", NoWarning},
        {"5 + / X 3 =", "15", NoWarning},
        // "=" takes the second operand as the result and does not repeat.
        {"5 + 3 = =", "8", NoWarning},
        {"5 + 3 = 2 =", "2", NoWarning},
        {"5 =", "5.", NoWarning},
        {"=", "0.", NoWarning},
        {"+ 5 =", "5.", NoWarning},
        // A result continues as its shown text, rounded to 15 digits.
        {"1 / 3 = X 3 =", "0.999999999999999", NoWarning},
        {"1 / 3 X 3 =", "1", NoWarning},
        {"1 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 =", "100000000000000", NoWarning},
        {"1 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 = X 1 0 0 =", "1E+16", NoWarning},
        {"1 / 1 0 0 0 0 0 =", "1E-05", NoWarning},
        {"0 . 1 + 0 . 2 =", "0.3", NoWarning},
        // A number typed after "=" goes through the "=" branch and shows converted.
        {"7 + 2 = 0 0 5 +", "5", NoWarning},
        {"0 0 5 +", "005.", NoWarning},
        // No readout shows a negative zero.
        {"0 X - 5 =", "0", NoWarning},
        {"- 0 X 5 =", "0", NoWarning},
        {"5 - 5 =", "0", NoWarning},
    });
}

TEST_P(Operators, MinusDoublesAsASign)
{
    CheckRows({
        {"- 5 + 3 =", {"-0.", "-5.", "-5.", "3.", "-2"}, NoWarning},
        {"5 + - 3 =", {"5.", "5.", "-", "-3.", "2"}, NoWarning},
        {"5 - - 3 =", {"5.", "5.", "-", "-3.", "8"}, NoWarning},
        {"5 X - 3 =", {"5.", "5.", "-", "-3.", "-15"}, NoWarning},
        // While a sign is pending and nothing is gathered, other operators are ignored.
        {"- X 5 =", {"-0.", "-0.", "-5.", "-5."}, NoWarning},
        {"- - 5", {"-0.", "-0.", "-5."}, NoWarning},
        // After "=" the minus key subtracts from the result.
        {"7 + 2 = - 4 =", {"7.", "7.", "2.", "9", "9", "4.", "5"}, NoWarning},
        // A lone "-" captured as an operand reads as 0.
        {"5 - - - 3 =", {"5.", "5.", "-", "-", "-3.", "3"}, NoWarning},
    });
}

TEST_P(Operators, MinusAsASignLeavesThePendingOperator)
{
    EngineHarness h(Sep());
    h.PressAll("5 X -");
    EXPECT_EQ(h.State().LastKeyKind, KeyKind::Neg);
    EXPECT_EQ(h.State().PendingOperator, "X");
    EXPECT_EQ(h.State().OperandCount, 1);
    EXPECT_EQ(ValueToText(h.State().FirstOperand, Sep()), Localized("5.", Sep()));
}

TEST_P(Operators, DivisionByZeroWarnsAndKeepsTheFirstOperand)
{
    CheckRows({
        {"9 / 0 =", {"9.", "9.", "0.", "9."}, {DivideByZero}},
        {"9 / 0 = 3 =", {"9.", "9.", "0.", "9.", "3.", "3"}, {DivideByZero}},
        {"9 / 3 / 0 =", {"9.", "9.", "3.", "3", "0.", "3"}, {DivideByZero}},
        {"9 / 0 . 0 0 +", {"9.", "9.", "0.", "0.", "0.0", "0.00", "9."}, {DivideByZero}},
        {"5 / - = - 0 =", {"5.", "5.", "-", "-", "-", "-0.", "-"}, {DivideByZero}},
        {"5 / - = - 0 = 3 =", {"5.", "5.", "-", "-", "-", "-0.", "-", "3.", "3"}, {DivideByZero}},
        {"9 / 0 = / 0 =", {"9.", "9.", "0.", "9.", "9.", "0.", "9."}, {DivideByZero, DivideByZero}},
    });
}

// "/" tests its divisor before it reads the first operand, so a first
// operand too large to read still meets the division-by-zero warning, and
// only that one.
TEST_P(Operators, TheDivisorIsTestedBeforeTheFirstOperandIsRead)
{
    const std::string huge = "1" + std::string(400, '0') + ".";
    CheckChains({
        {"1 0*400 / 0 =", huge, {DivideByZero}},
        {"1 0*400 / 0 . 0 0 X", huge, {DivideByZero}},
        {"1 0*400 / - 0 =", huge, {DivideByZero}},
        {"1 0*400 / 0 = 3 =", "3", {DivideByZero}},
        // With a divisor that is not zero, the first operand is read and refused.
        {"1 0*400 / 2 =", huge, {OutOfRange}},
        {"2 / 1 0*400 =", "2.", {OutOfRange}},
    });
}

TEST_P(Operators, StateAfterADivisionByZeroLetsTheUserGoOn)
{
    EngineHarness h(Sep());
    h.PressAll("9 / 0 +");
    const CalculatorState& s = h.State();
    EXPECT_EQ(s.FirstOperand, CalcValue(CapturedText{Localized("9.", Sep()), Sep()}));
    EXPECT_EQ(s.OperandCount, 1);
    EXPECT_EQ(s.PendingOperator, "+");
    EXPECT_EQ(s.LastKeyKind, KeyKind::Ops);
    EXPECT_EQ(h.Readout("1 ="), "10");
}

RUN_WITH_EVERY_SEPARATOR(Operators);

// An operand is kept as the text the readout showed, and the user's
// separator may change before it is read: it still reads as the number it
// showed, and shows again as it was captured. "<.>" is the separator
// switching to a full stop before the next key.
TEST(OperandsAcrossSeparators, ReadAsTheyWereCaptured)
{
    CheckRowsAsWritten(",", {
        {"1 2 . 5 + <.> 2 =", {"1,", "12,", "12,", "12,5", "12,5", "2.", "14.5"}, NoWarning},
        {"1 2 . 5 + <.> %", {"1,", "12,", "12,", "12,5", "12,5", "0.125"}, NoWarning},
        {"1 2 . 5 + <\u066B> 2 X <.> 2 =", {"1,", "12,", "12,", "12,5", "12,5", "2\u066B", "14\u066B5", "2.", "29"},
         NoWarning},
    });
    CheckRowsAsWritten(".", {
        {"8 / 2 <,> =", {"8.", "8.", "2.", "4"}, NoWarning},
        {"9 / <,> 0 = + 1 =", {"9.", "9.", "0,", "9.", "9.", "1,", "10"}, {DivideByZero}},
        {"7 X <,> - 2 =", {"7.", "7.", "-", "-2,", "-14"}, NoWarning},
    });
}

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
