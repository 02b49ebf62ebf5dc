// Key sequences the fuzzer found breaking a rule, each kept as a row once
// the engine was fixed. A key written "0*309" is that key pressed 309 times.

#include "engine_test_support.h"

#include <charconv>

namespace {

struct Finding {
    std::string_view found;  // what went wrong before the fix
    std::string_view keys;
    std::string_view gives;  // the readout after the last key, with "."
    std::size_t warnings;    // out-of-range warnings raised on the way
};

std::vector<std::string> ExpandKeys(std::string_view keys)
{
    std::vector<std::string> expanded;
    for (const std::string& key : SplitKeys(keys)) {
        const std::size_t star = key.find('*');
        int times = 1;
        if (star != std::string::npos)
            std::from_chars(key.data() + star + 1, key.data() + key.size(), times);
        for (int i = 0; i < times; ++i)
            expanded.push_back(key.substr(0, star));
    }
    return expanded;
}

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
        for (const std::string& key : ExpandKeys(row.keys))
            h.Press(key);
        EXPECT_EQ(h.engine.ReadoutText(), Localized(row.gives, Sep()));
        EXPECT_EQ(h.warnings, std::vector<Warning>(row.warnings, OutOfRange));
    }
}

RUN_WITH_EVERY_SEPARATOR(FuzzFindings);

}  // namespace
