// Key sequences the fuzzer found breaking a rule, each kept as a row once
// the engine was fixed. A key written "0*309" is that key pressed 309 times.

#include "engine_test_support.h"

namespace {

struct Finding {
    std::string_view found;  // what went wrong before the fix
    std::string_view keys;
    std::string_view gives;  // the readout after the last key, with "."
    std::size_t warnings;    // out-of-range warnings raised on the way
};

class FuzzFindings : public EachSeparator {};

TEST_P(FuzzFindings, StayFixed)
{
    const std::vector<Finding> rows{
        {"a refused evaluation showed a never-assigned first operand as an empty readout",
         "% 1 0*309 =", "0", 1},
        {"the same after a percent on a lone minus", "- % 1 0*400 -", "0", 1},
        {"the same, and the user goes on", "% 1 0*309 = 4 + 5 =", "9", 1},
    };
    for (const Finding& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.found << "\n  keys: " << row.keys);
        EngineHarness h(Sep());
        h.PressAll(row.keys);
        EXPECT_EQ(h.engine.ReadoutText(), Localized(row.gives, Sep()));
        EXPECT_EQ(h.warnings, std::vector<Warning>(row.warnings, OutOfRange));
    }
}

RUN_WITH_EVERY_SEPARATOR(FuzzFindings);

// Findings whose keys span a change of the user's separator; a key written
// "<,>" is the separator switching to ",".
TEST(FuzzFindingsAcrossSeparators, StayFixed)
{
    const std::string huge(309, '0');
    struct Row {
        std::string_view found;
        std::string_view from;
        std::string_view keys;
        std::string gives;
        std::size_t warnings;
    };
    const std::vector<Row> rows{
        {"a percent key refused on a too-large number still rewrote its separator", ".", "1 0*309 <,> %",
         "1" + huge + ".", 1},
        {"the same with the two-byte separator", ",", "1 0*309 <\u066B> %", "1" + huge + ",", 1},
        {"the next digit key brings the refused number into the new separator", ".", "1 0*309 <,> % 7",
         "1" + huge + "7,", 1},
        {"the next operator key takes it in the new separator", ".", "1 0*309 <,> % +", "1" + huge + ",", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.found << "\n  keys: " << row.keys);
        EngineHarness h{std::string(row.from)};
        h.PressAll(row.keys);
        EXPECT_EQ(h.engine.ReadoutText(), row.gives);
        EXPECT_EQ(h.warnings, std::vector<Warning>(row.warnings, OutOfRange));
    }
}

}  // namespace
