#pragma once

// Shared by the engine tests: an engine with a recording warning sink and a
// chosen separator, a way to press keys written as "7 + 2 =", and a way to
// write expected readouts once, with a full stop, for every separator.
//
// Keys are written as captions between spaces. "0*400" is the key 0 pressed
// 400 times. "<,>" is no key: the user's separator changes to "," before the
// next key ("<>" makes it empty).

#include "calculator_engine.h"
#include "key_press.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

struct Warning {
    std::string message;
    std::string title;
    bool operator==(const Warning&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Warning& w)
{
    return out << '"' << w.message << "\" / \"" << w.title << '"';
}

using Warnings = std::vector<Warning>;

inline const Warning DivideByZero{"Can't divide by zero", "Calculator"};
inline const Warning OutOfRange{std::string(CalculatorEngine::OutOfRangeMessage), "Calculator"};
inline const Warnings NoWarning{};

// The separators every table runs with: one byte, another byte, and the
// two-byte Arabic decimal separator.
inline const std::vector<std::string> AllSeparators{".", ",", "\u066B"};

inline std::vector<std::string> SplitKeys(std::string_view keys)
{
    std::vector<std::string> result;
    std::istringstream in{std::string(keys)};
    for (std::string key; in >> key;) {
        const std::size_t star = key.find('*');
        if (star == std::string::npos || star == 0) {
            result.push_back(key);
            continue;
        }
        int times = 0;
        std::from_chars(key.data() + star + 1, key.data() + key.size(), times);
        result.insert(result.end(), static_cast<std::size_t>(times), key.substr(0, star));
    }
    return result;
}

inline bool IsSeparatorChange(std::string_view key) { return key.starts_with('<') && key.ends_with('>'); }

class EngineHarness {
public:
    explicit EngineHarness(std::string separator = ".")
        : separator(std::move(separator)),
          engine([this](const std::string& message, const std::string& title) {
              warnings.push_back({message, title});
          },
                 [this] { return this->separator; })
    {
        engine.Reset();
    }

    void Press(std::string_view key) { PressKey(engine, key); }

    // The readout after each of the keys; a separator change shows none.
    std::vector<std::string> PressAll(std::string_view keys)
    {
        std::vector<std::string> readouts;
        for (const std::string& key : SplitKeys(keys)) {
            if (IsSeparatorChange(key)) {
                separator = key.substr(1, key.size() - 2);
                continue;
            }
            Press(key);
            readouts.push_back(engine.ReadoutText());
        }
        return readouts;
    }

    std::string Readout(std::string_view keys)
    {
        PressAll(keys);
        return engine.ReadoutText();
    }

    const CalculatorState& State() const { return engine.State(); }

    std::string separator;
    std::vector<Warning> warnings;
    CalculatorEngine engine;
};

// A key sequence with the readout after each key, written with ".", and
// every warning it raises on the way.
struct KeyRow {
    std::string_view keys;
    std::vector<std::string_view> shows;
    Warnings warns;
};

// A key sequence with only its final readout, and its warnings.
struct ChainRow {
    std::string keys;
    std::string gives;
    Warnings warns;
};

// Every table comes down to this loop: a fresh engine for each row, named by
// its keys; `compare` checks what the keys showed, and the row's warnings
// must be the ones raised.
template <class Row, class Compare>
void ForEachRow(const std::string& separator, const std::vector<Row>& rows, Compare compare)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "[" << separator << "] keys: " << row.keys);
        EngineHarness h(separator);
        compare(h, row);
        EXPECT_EQ(h.warnings, row.warns);
    }
}

// How a table writes its readouts: with a full stop, for every separator,
// or as they show, for rows whose keys change the separator.
enum class Written { WithFullStop, AsShown };

inline void CheckRows(const std::string& separator, const std::vector<KeyRow>& rows, Written written)
{
    ForEachRow(separator, rows, [&](EngineHarness& h, const KeyRow& row) {
        std::vector<std::string> expected;
        for (std::string_view readout : row.shows)
            expected.push_back(written == Written::AsShown ? std::string(readout) : Localized(readout, separator));
        EXPECT_EQ(h.PressAll(row.keys), expected);
    });
}

inline void CheckRowsAsWritten(const std::string& separator, const std::vector<KeyRow>& rows)
{
    CheckRows(separator, rows, Written::AsShown);
}

// Runs each table once per separator.
class EachSeparator : public ::testing::TestWithParam<std::string> {
protected:
    std::string Sep() const { return GetParam(); }

    void CheckRows(const std::vector<KeyRow>& rows) { ::CheckRows(Sep(), rows, Written::WithFullStop); }

    void CheckChains(const std::vector<ChainRow>& rows)
    {
        ForEachRow(Sep(), rows, [&](EngineHarness& h, const ChainRow& row) {
            EXPECT_EQ(h.Readout(row.keys), Localized(row.gives, Sep()));
        });
    }
};

inline std::string SeparatorName(const ::testing::TestParamInfo<std::string>& info)
{
    if (info.param == ".")
        return "FullStop";
    if (info.param == ",")
        return "Comma";
    return "ArabicSeparator";
}

#define RUN_WITH_EVERY_SEPARATOR(suite) \
    INSTANTIATE_TEST_SUITE_P(, suite, ::testing::ValuesIn(AllSeparators), SeparatorName)
