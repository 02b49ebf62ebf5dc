#include "engine_test_support.h"
#include "key_sequence_checks.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

using key_sequence::AllKeys;
using key_sequence::Sequence;
using key_sequence::Step;

// Short sequences reach every state in a few keys; a fixed seed presses the
// same keys on every run, so a failure repeats. Keys are drawn from the
// fuzzer's fixed slots, not from the key list, so that a new key only adds
// presses where a free slot pressed nothing and leaves the rest as they were.
class RandomSequences {
public:
    explicit RandomSequences(std::uint32_t seed) : m_Random(seed) {}

    std::optional<Step> Key()
    {
        const std::optional<std::uint8_t> key =
            key_sequence::KeyIndex(key_sequence::ByteKeys[Pick(key_sequence::ByteKeys.size())]);
        if (!key)
            return std::nullopt;
        return Step{*key, false};
    }

    Sequence Next(std::uint8_t separator, bool separatorChanges)
    {
        Sequence sequence;
        sequence.separator = separator;
        const std::size_t length = 1 + Pick(24);
        for (std::size_t i = 0; i < length; ++i) {
            if (separatorChanges && Pick(8) == 0)
                sequence.steps.push_back({static_cast<std::uint8_t>(Pick(3)), true});
            else if (const std::optional<Step> key = Key())
                sequence.steps.push_back(*key);
        }
        return sequence;
    }

    std::size_t Pick(std::size_t below)
    {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(m_Random);
    }

private:
    std::mt19937 m_Random;
};

constexpr int ReportedFailures = 5;

TEST(KeySequences, RandomSequencesKeepEveryRule)
{
    RandomSequences random(20'240'611);
    int failures = 0;
    for (int i = 0; i < 300'000 && failures < ReportedFailures; ++i) {
        // Every eighth sequence changes the separator between keys; the
        // checks compare each with what the same keys show with a full stop.
        const Sequence sequence = random.Next(static_cast<std::uint8_t>(i % 3), i % 8 == 7);
        if (std::optional<std::string> broken = key_sequence::Check(sequence)) {
            ADD_FAILURE() << *broken;
            ++failures;
        }
    }
}

// "C" forgets everything that came before it: whatever follows shows the
// same readouts and warnings as on an engine that has just started.
TEST(KeySequences, CancelForgetsEverythingBeforeIt)
{
    RandomSequences random(7'031'989);
    int failures = 0;
    for (int i = 0; i < 50'000 && failures < ReportedFailures; ++i) {
        const std::string separator(key_sequence::Separators[static_cast<std::size_t>(i % 3)]);
        std::vector<std::string> before, after;
        for (auto* keys : {&before, &after}) {
            for (std::size_t n = 1 + random.Pick(16); n > 0; --n) {
                if (const std::optional<Step> key = random.Key())
                    keys->emplace_back(AllKeys[key->index]);
            }
        }

        EngineHarness cancelled(separator), fresh(separator);
        for (const std::string& key : before)
            cancelled.Press(key);
        cancelled.Press("C");
        cancelled.warnings.clear();
        for (const std::string& key : after) {
            cancelled.Press(key);
            fresh.Press(key);
            if (cancelled.engine.ReadoutText() != fresh.engine.ReadoutText() ||
                cancelled.warnings != fresh.warnings) {
                std::string keys;
                for (const std::string& k : before)
                    keys += k + " ";
                keys += "C";
                for (const std::string& k : after)
                    keys += " " + k;
                ADD_FAILURE() << "[" << separator << "] " << keys << "\n  after " << key << " shows \""
                              << cancelled.engine.ReadoutText() << "\", a fresh engine \""
                              << fresh.engine.ReadoutText() << "\"";
                ++failures;
                break;
            }
        }
    }
}

// The fuzzer's seed corpus and everything added to it from its findings
// keep passing in the ordinary build too.
TEST(KeySequences, FuzzCorpusKeepsEveryRule)
{
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const std::optional<std::string> broken = key_sequence::Check(key_sequence::Decode(bytes));
        EXPECT_FALSE(broken) << entry.path().filename() << ": " << broken.value_or("");
    }
    EXPECT_GT(files, 0u);
}

// The checks themselves must tell a bad readout from a good one, or every
// test above would pass on a broken engine.
TEST(KeySequences, ReadoutGrammar)
{
    struct Row {
        std::string_view text;
        bool number;
    };
    for (const std::string& separator : AllSeparators) {
        for (const Row& row : std::vector<Row>{
                 {"0.", true}, {"-0.", true}, {"00.", true}, {"78.5", true}, {"15", true},
                 {"-1.5", true}, {"1E+16", true}, {"1.23456789012346E+17", true}, {"1E-05", true},
                 {"4.94065645841247E-324", true}, {"-1.79769313486231E+308", true},
                 {"", false}, {"-", false}, {".", false}, {"-.5", false}, {".5", false},
                 {"1.2.3", false}, {"1..", false}, {"inf", false}, {"nan", false}, {"-inf", false},
                 {"1E+5", false}, {"1E+1000", false}, {"1E16", false}, {"10E+16", false},
                 {"1.50E+16", false}, {"1.E+16", false}, {"0E+00", false}, {"--1.", false},
                 {"1 000", false}, {"1e+16", false},
             }) {
            const std::string text = Localized(row.text, separator);
            EXPECT_EQ(key_sequence::IsReadoutNumber(text, separator), row.number)
                << "\"" << text << "\" with \"" << separator << "\"";
        }
    }
    EXPECT_FALSE(key_sequence::IsReadoutNumber("1.5", ","));
    EXPECT_FALSE(key_sequence::IsReadoutNumber("1\xD9", "\u066B")) << "half a separator";
}

TEST(KeySequences, BytesDecodeToKeys)
{
    // After the letters: a byte in a free slot presses nothing, and bytes
    // past the slots wrap round to them. The free slot is the last one, the
    // one a new key would take last.
    const std::string bytes = "A7+2=E%Ck.\x1F\x20\xF2";
    const Sequence sequence = key_sequence::Decode(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_EQ(key_sequence::Describe(sequence, sequence.steps.size()),
              "[\u066B] 7 + 2 = CE % C <,> . 0 CE");
    EXPECT_EQ(key_sequence::Decode({}).steps.size(), 0u);
}

}  // namespace
