// However long the user goes on, the engine keeps to its rules: typing has
// no limit, numbers past the double range are refused with a warning, and
// the operand count stops at its 16-bit limit instead of wrapping.

#include "engine_test_support.h"
#include "key_sequence_checks.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int16_t CountLimit = std::numeric_limits<std::int16_t>::max();

class LongInput : public EachSeparator {
protected:
    static void Repeat(EngineHarness& h, std::string_view key, int times)
    {
        for (int i = 0; i < times; ++i)
            h.Press(key);
    }
};

TEST_P(LongInput, HundredThousandDigitsMakeOneNumberBeyondTheRange)
{
    EngineHarness h(Sep());
    h.Press("1");
    Repeat(h, "0", 99'999);
    const std::string typed = "1" + std::string(99'999, '0') + Sep();
    ASSERT_EQ(h.engine.ReadoutText(), typed);
    EXPECT_TRUE(h.warnings.empty());

    // The operand is captured as typed; converting it is what overflows.
    h.PressAll("+ 1 =");
    EXPECT_EQ(h.warnings, std::vector<Warning>{OutOfRange});
    EXPECT_EQ(h.engine.ReadoutText(), typed);
    EXPECT_EQ(ValueToText(h.State().FirstOperand, Sep()), typed);
    EXPECT_EQ(h.State().OperandCount, 1);

    h.Press("%");
    EXPECT_EQ(h.warnings.size(), 2u) << "percent refuses the number too";
    EXPECT_EQ(h.engine.ReadoutText(), typed);
    EXPECT_EQ(h.Readout("C 2 + 3 ="), "5");
}

TEST_P(LongInput, HundredThousandFractionDigitsKeepEveryOne)
{
    EngineHarness h(Sep()), shorter(Sep());
    h.PressAll("- 0 .");
    shorter.PressAll("- 0 .");
    std::string expected = "-0" + Sep();
    for (int i = 0; i < 100'000; ++i) {
        const std::string digit(1, static_cast<char>('0' + (i * 7) % 10));
        h.Press(digit);
        if (i < 30)
            shorter.Press(digit);
        expected += digit;
    }
    ASSERT_EQ(h.engine.ReadoutText(), expected);
    // Beyond the first few dozen digits nothing changes the double.
    EXPECT_EQ(h.Readout("X 3 ="), shorter.Readout("X 3 ="));
    EXPECT_EQ(h.engine.ReadoutText(), Localized("-0.222555888922256", Sep()));
    EXPECT_TRUE(h.warnings.empty());
}

TEST_P(LongInput, TooSmallAfterHundredThousandZerosReadsAsZero)
{
    EngineHarness h(Sep());
    h.Press(".");
    Repeat(h, "0", 100'000);
    h.PressAll("1 X 5 =");
    EXPECT_EQ(h.engine.ReadoutText(), "0");
    EXPECT_TRUE(h.warnings.empty());
}

// The count is a 16-bit number that percent keys, and typed numbers with
// operator keys past two operands, keep raising. Every key of each run goes
// through the fuzzer's checks; the count never falls on the way, stops at its
// limit, and past it operator keys only record the pending operator.
TEST_P(LongInput, OperandCountStopsAtItsLimit)
{
    struct Row {
        std::string_view what;
        std::string_view start;
        std::int16_t countAtStart;
        std::string_view repeated;
        int times;
        std::string_view showsAtLimit;  // written with a full stop
        std::string_view pendingAtLimit;
    };
    for (const Row& row : std::vector<Row>{
             {"percent keys on a product", "5 0 X 2 0", 1, "%", 40'000, "0", "%"},
             {"percent keys past the smallest double", "9 9 9 X 7", 1, "%", 65'536, "0", "%"},
             {"numbers and plus past two operands", "5 0 X 2 0 % %", 3, "1 +", 40'000, "1.", "+"},
         }) {
        SCOPED_TRACE(row.what);
        key_sequence::Sequence sequence;
        sequence.separator = static_cast<std::uint8_t>(
            std::find(key_sequence::Separators.begin(), key_sequence::Separators.end(), Sep()) -
            key_sequence::Separators.begin());
        EngineHarness h(Sep());
        const auto press = [&](std::string_view keys) {
            for (const std::string& key : SplitKeys(keys)) {
                sequence.steps.push_back({*key_sequence::KeyIndex(key), false});
                h.Press(key);
            }
        };
        press(row.start);
        ASSERT_EQ(h.State().OperandCount, row.countAtStart);
        for (int i = 0; i < row.times; ++i) {
            const std::int16_t before = h.State().OperandCount;
            press(row.repeated);
            ASSERT_GE(h.State().OperandCount, before) << "after " << i + 1 << " times " << row.repeated;
        }
        EXPECT_EQ(h.State().OperandCount, CountLimit);
        EXPECT_EQ(h.engine.ReadoutText(), Localized(row.showsAtLimit, Sep()));
        EXPECT_EQ(h.State().PendingOperator, row.pendingAtLimit);

        key_sequence::Checker checker(sequence);
        const std::optional<std::string> broken = checker.Run();
        ASSERT_FALSE(broken) << *broken;
        EXPECT_EQ(checker.Engine().State(), h.State());

        Repeat(h, "%", 10);
        EXPECT_EQ(h.State().OperandCount, CountLimit);
        EXPECT_EQ(h.Readout("7 + 8 ="), Localized("8.", Sep()));
        EXPECT_EQ(h.State().OperandCount, CountLimit);
        EXPECT_EQ(h.State().PendingOperator, "=");
        EXPECT_EQ(h.Readout("C 7 + 8 ="), "15");
        EXPECT_TRUE(h.warnings.empty());
    }
}

RUN_WITH_EVERY_SEPARATOR(LongInput);

}  // namespace
