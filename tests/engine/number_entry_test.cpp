#include "engine_test_support.h"
#include "keys.h"

namespace {

class NumberEntry : public EachSeparator {};

TEST_P(NumberEntry, BuildsTheNumberInTheReadout)
{
    CheckRows({
        {"7 8 . 5", {"7.", "78.", "78.", "78.5"}, NoWarning},
        {"0 0", {"0.", "00."}, NoWarning},
        {". 5", {"0.", "0.5"}, NoWarning},
        {"5 . . 3", {"5.", "5.", "5.", "5.3"}, NoWarning},
        {"1 . 2 0 . 0", {"1.", "1.", "1.2", "1.20", "1.20", "1.200"}, NoWarning},
        // A pending sign meets a freshly started number.
        {"- 7", {"-0.", "-7."}, NoWarning},
        {"- . 5", {"-0.", "-0.", "-0.5"}, NoWarning},
        {"- 7 8", {"-0.", "-7.", "-78."}, NoWarning},
        // A digit after any other key starts a new number.
        {"1 2 + 3", {"1.", "12.", "12.", "3."}, NoWarning},
        {"1 2 + 3 = 4", {"1.", "12.", "12.", "3.", "15", "4."}, NoWarning},
        {"1 2 CE 3", {"1.", "12.", "0.", "3."}, NoWarning},
        {"5 0 % 7", {"5.", "50.", "0.5", "7."}, NoWarning},
        {"1 2 + .", {"1.", "12.", "12.", "0."}, NoWarning},
        {"1 2 C 3 .", {"1.", "12.", "0.", "3.", "3."}, NoWarning},
    });
}

TEST_P(NumberEntry, ChainsWithTypedFractions)
{
    CheckChains({
        {"5 + - . 5 =", "4.5", NoWarning},
        {"1 . 5 X 2 =", "3", NoWarning},
        {"0 0 . 2 5 + 0 0 1 =", "1.25", NoWarning},
    });
}

TEST_P(NumberEntry, HasNoLimitOnDigits)
{
    EngineHarness h(Sep());
    for (int i = 0; i < 1000; ++i)
        h.Press("9");
    h.Press(".");
    h.Press("5");
    EXPECT_EQ(h.engine.ReadoutText(), std::string(1000, '9') + Sep() + "5");
}

RUN_WITH_EVERY_SEPARATOR(NumberEntry);

// The user's separator can change while a number is being typed; the
// readout then keeps being a number in the separator now in force.
TEST(NumberEntryOutsideTables, FollowsASeparatorChangedWhileTyping)
{
    struct Row {
        std::string_view before;
        std::string from, to;
        std::string_view after;
        std::string_view shows;
        double value;
    };
    const std::vector<Row> rows{
        {"1 2", ".", ",", "3", "123,", 123},
        {"1 . 5", ".", ",", "2", "1,52", 1.52},
        {"1 2", ",", "\u066B", "3", "123\u066B", 123},
        {"1 2", "\u066B", ".", ". 5", "12.5", 12.5},
        {"- 7 . 2", "\u066B", ",", "5", "-7,25", -7.25},
        {"7", ".", ",", ".", "7,", 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.before << " [" << row.from << " to " << row.to << "] "
                                          << row.after);
        EngineHarness h(row.from);
        h.PressAll(row.before);
        h.separator = row.to;
        h.PressAll(row.after);
        EXPECT_EQ(h.engine.ReadoutText(), row.shows);
        EXPECT_EQ(TextToNumber(h.engine.ReadoutText(), row.to), row.value)
            << "the readout must read as a number in the new notation";
    }
}

TEST(NumberEntryOutsideTables, ARelocalizedNumberCalculatesInTheNewNotation)
{
    EngineHarness h(".");
    h.PressAll("1 . 5");
    h.separator = ",";
    EXPECT_EQ(h.Readout("2 + 1 ="), "2,52");
}

TEST(NumberEntryOutsideTables, OperatorAndPercentKeysTakeANumberTypedBeforeAChange)
{
    struct Row {
        std::string_view before, after, shows;
    };
    for (const Row& row : std::vector<Row>{
             {"1", "+ 2 =", "3"},
             {"1 . 5", "X 2 =", "3"},
             {"5 0", "%", "0,5"},
             {"- 7", "+ 1 =", "-6"},
         }) {
        SCOPED_TRACE(::testing::Message() << row.before << " [. to ,] " << row.after);
        EngineHarness h(".");
        h.PressAll(row.before);
        h.separator = ",";
        EXPECT_EQ(h.Readout(row.after), row.shows);
    }
}

// Every key asks for the separator again, so each row changes it right
// before the key that has to follow it.
TEST(NumberEntryOutsideTables, TheSeparatorIsReadAtEveryKey)
{
    CheckRowsAsWritten(".", {
        {"1 <,> 2", {"1.", "12,"}, NoWarning},
        {"1 <,> .", {"1.", "1,"}, NoWarning},
        {"<,> 7", {"7,"}, NoWarning},
        {"<,> .", {"0,"}, NoWarning},
        {"1 + <,> 2", {"1.", "1.", "2,"}, NoWarning},
        {"- <,> 5", {"-0.", "-5,"}, NoWarning},
        {"- <,> .", {"-0.", "-0,"}, NoWarning},
        {"3 <,> X 2 . 5 =", {"3.", "3,", "2,", "2,", "2,5", "7,5"}, NoWarning},
        {"1 + 1 = <,> / 4 =", {"1.", "1.", "1.", "2", "2", "4,", "0,5"}, NoWarning},
        {"2 <,> %", {"2.", "0,02"}, NoWarning},
        {"1 <,> CE", {"1.", "0,"}, NoWarning},
        {"1 <,> C", {"1.", "0,"}, NoWarning},
        {"1 <,> 2 <\u066B> 3 <.> 4", {"1.", "12,", "123\u066B", "1234."}, NoWarning},
        {"1 <,> 2 <.> . 5 <,> 6", {"1.", "12,", "12.", "12.5", "12,56"}, NoWarning},
    });
}

// One reading per key: whatever else presents the readout takes the
// separator from the engine, so a second question to the source within a key
// could write, or speak, a number in a notation other than the one shown. The
// source here answers differently every time it is asked.
TEST(NumberEntryOutsideTables, EveryKeyAsksForTheSeparatorOnce)
{
    const std::vector<std::string> answers{",", "\u066B", "."};
    int asked = 0;
    CalculatorEngine engine([](const std::string&, const std::string&) {},
                            [&] { return answers[static_cast<std::size_t>(asked++) % answers.size()]; });
    // States from which each key is pressed: reset, typing, a first operand
    // gathered, a second being typed, a pending sign, after the percent key,
    // a division by zero waiting for its "=".
    for (std::string_view before : {"", "5", "5 +", "5 + 3", "-", "5 + 3 %", "9 / 0"}) {
        for (const test_keys::Control& key : test_keys::Keys) {
            SCOPED_TRACE(::testing::Message() << "keys: " << before << " " << key.Caption);
            engine.PressCancel();
            for (const std::string& earlier : SplitKeys(before))
                PressKey(engine, earlier);
            const int askedBefore = asked;
            PressKey(engine, key.Caption);
            EXPECT_EQ(asked - askedBefore, 1);
            EXPECT_EQ(engine.DecimalSeparator(), answers[static_cast<std::size_t>(askedBefore) % answers.size()]);
        }
    }
}

// An empty separator would be found at the start of every readout, so the
// engine keeps a full stop instead.
TEST(NumberEntryOutsideTables, AnEmptySeparatorGivesAFullStop)
{
    CheckRowsAsWritten("", {
        {"7 8 . 5", {"7.", "78.", "78.", "78.5"}, NoWarning},
        {"1 2 + 3 . 5 =", {"1.", "12.", "12.", "3.", "3.", "3.5", "15.5"}, NoWarning},
        {"C", {"0."}, NoWarning},
        {"- 7 CE", {"-0.", "-7.", "0."}, NoWarning},
    });
    CheckRowsAsWritten(",", {
        {"1 2 <> 3", {"1,", "12,", "123."}, NoWarning},
        {"1 . 5 <> 2 <,> 5", {"1,", "1,", "1,5", "1.52", "1,525"}, NoWarning},
    });

    // An engine given no separator source at all writes a full stop too.
    CalculatorEngine engine([](const std::string&, const std::string&) {}, nullptr);
    engine.PressNumber("4");
    engine.PressDecimal();
    engine.PressNumber("2");
    EXPECT_EQ(engine.ReadoutText(), "4.2");
}

TEST(NumberEntryOutsideTables, ClearKeysUseTheSeparatorNowInForce)
{
    EngineHarness h(".");
    h.PressAll("5");
    h.separator = ",";
    EXPECT_EQ(h.Readout("CE"), "0,");
    h.separator = "\u066B";
    EXPECT_EQ(h.Readout("C"), "0\u066B");
}

}  // namespace
