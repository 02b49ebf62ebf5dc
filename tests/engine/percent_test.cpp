/*
 * Types key sequences into a fresh engine for each row, under each separator, to pin down the
 * percent key. The key turns the readout into hundredths at once and counts it as an operand, and
 * a following "=" then multiplies. One test checks the readouts, the other the operand count
 * behind them.
 */
#include "engine_test_support.h"

namespace {

class Percent : public EachSeparator {};

TEST_P(Percent, TurnsTheReadoutIntoHundredthsAndMultiplies)
{
    // After "+" the percent key still leads to a product: 50 + 20 % = gives 50 × 0.2 = 10. A "-"
    // after it is a sign, so 50 % - 3 = gives 0.5 × -3 = -1.5.
    CheckRows({
        {"5 0 X 2 0 % =", {"5.", "50.", "50.", "2.", "20.", "0.2", "10"}, NoWarning},
        {"5 0 + 2 0 % =", {"5.", "50.", "50.", "2.", "20.", "0.2", "10"}, NoWarning},
        {"5 0 % + 1 =", {"5.", "50.", "0.5", "0.5", "1.", "1.5"}, NoWarning},
        {"5 0 + % =", {"5.", "50.", "50.", "0.5", "25"}, NoWarning},
        {"5 0 % - 3 =", {"5.", "50.", "0.5", "-", "-3.", "-1.5"}, NoWarning},
        {"% 5 =", {"0", "5.", "0"}, NoWarning},
        {"5 + 3 % 2 =", {"5.", "5.", "3.", "0.03", "2.", "2."}, NoWarning},
        {"5 0 X 2 0 % % = 3 + 4 =", {"5.", "50.", "50.", "2.", "20.", "0.2", "0.002", "0.002", "3.",
                                     "3.", "4.", "4."}, NoWarning},
        // A lone "-" reads as 0.
        {"5 + - %", {"5.", "5.", "-", "0"}, NoWarning},
        {"- %", {"-0.", "0"}, NoWarning},
        {"1 %", {"1.", "0.01"}, NoWarning},
        {"1 % % % % %", {"1.", "0.01", "0.0001", "1E-06", "1E-08", "1E-10"}, NoWarning},
    });
}

TEST_P(Percent, CountsOperands)
{
    struct Row {
        std::string_view keys;
        std::int16_t count;
    };
    // The second "%" counts again: 50, 0.2 and 0.002 make 3.
    for (const Row& row : std::vector<Row>{
             {"5 0 %", 1},
             {"5 0 X 2 0 %", 2},
             {"5 0 X 2 0 % %", 3},
             {"5 0 X 2 0 % % 1 +", 4},
             {"5 0 X 2 0 % % =", 3},
             {"5 0 X 2 0 % % C", 0},
         }) {
        SCOPED_TRACE(row.keys);
        EngineHarness h(Sep());
        h.PressAll(row.keys);
        EXPECT_EQ(h.State().OperandCount, row.count);
    }
}

RUN_WITH_EVERY_SEPARATOR(Percent);

}  // namespace
