// An operator key leaves the readout uncopied in the values it takes from
// it; whatever the next key does to the readout, those values must hold the
// text as it was at the operator key. The state is read only at the end, as
// reading it earlier would hand the text over before the key under test.

#include "engine_test_support.h"

#include <string>

namespace {

struct HandOver {
    const char* keys;
    std::string readout;
    CalcValue first;
    CalcValue snapshot;
};

std::string Long(char digit) { return std::string(1000, digit); }

}  // namespace

TEST(ReadoutHandOver, ValuesKeepTheReadoutOfTheirOperatorKey)
{
    const std::string longKeys = [] {
        std::string keys;
        for (int i = 0; i < 1000; ++i)
            keys += "9 ";
        return keys;
    }();
    const std::vector<HandOver> cases{
        {"5 + 3", "3.", std::string("5."), std::string("5.")},
        {"5 + .", "0.", std::string("5."), std::string("5.")},
        {"5 + CE", "0.", std::string("5."), std::string("5.")},
        {"5 + C", "0.", 0.0, std::string("5.")},
        {"5 + %", "0.05", std::string("5."), std::string("5.")},
        // "-" after an operator starts a negative number in the same key.
        {"5 + -", "-", std::string("5."), std::string("5.")},
        {"-", "-0.", CalcValue{}, std::string("0.")},
        {"- 4", "-4.", CalcValue{}, std::string("0.")},
        {"2 + 3 =", "5", 5.0, std::string("3.")},
        {"2 + 3 = 7", "7.", 5.0, std::string("3.")},
        {"9 / 0 =", "9.", std::string("9."), std::string("0.")},
    };
    for (const HandOver& c : cases) {
        SCOPED_TRACE(c.keys);
        EngineHarness h;
        EXPECT_EQ(h.Readout(c.keys), c.readout);
        EXPECT_EQ(h.State().FirstOperand, c.first);
        EXPECT_EQ(h.State().ReadoutSnapshot, c.snapshot);
    }

    EngineHarness h;
    h.PressAll(longKeys + "+ 7");
    EXPECT_EQ(h.State().FirstOperand, CalcValue{Long('9') + "."});
    EXPECT_EQ(h.State().ReadoutSnapshot, CalcValue{Long('9') + "."});
    EXPECT_EQ(h.engine.ReadoutText(), "7.");
}
