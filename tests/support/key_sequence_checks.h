#pragma once

// Key sequences and the rules every key press must keep, shared by the
// libFuzzer target and the property test so that both hold the engine to
// exactly the same contract. Nothing here aborts or depends on a test
// framework: a broken rule comes back as a description, and each caller
// reports it its own way.
//
// Raw bytes decode to a sequence as follows (fuzz/README.md repeats it for
// people writing corpus files by hand):
//   first byte   the separator for the whole input: ',' a comma, 'A' the
//                Arabic separator U+066B, anything else a full stop;
//   then         one step per byte: a key's caption of one character
//                presses that key, and 'E' presses CE; 'p', 'k' and 'a'
//                change the separator to a full stop, a comma or U+066B in
//                the middle of the input; any other byte is the key in slot
//                (byte % 32) of ByteKeys, or nothing where that slot is
//                still free.

#include "calculator_engine.h"
#include "key_press.h"
#include "keys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace key_sequence {

// The keys of the window by caption, numbered as the tests' key list
// numbers them.
inline constexpr auto AllKeys = test_keys::Captions;

// What a byte that is no key letter presses: the key list in its order,
// then free slots that press nothing. The number of slots is fixed, and a
// new key joins the list at its end, taking the first free slot, so every
// byte already kept in a corpus or a finding goes on pressing the key it
// pressed.
inline constexpr auto ByteKeys = [] {
    std::array<std::string_view, 32> slots{};
    static_assert(AllKeys.size() <= slots.size(), "more keys than the fuzzer's byte slots");
    for (std::size_t i = 0; i < AllKeys.size(); ++i)
        slots[i] = AllKeys[i];
    return slots;
}();

inline constexpr std::array<std::string_view, 3> Separators{".", ",", "\u066B"};

// One step of a sequence: a key press (an index into AllKeys) or, when
// separatorChange is set, the user's separator switching to
// Separators[index] between two keys.
struct Step {
    std::uint8_t index = 0;
    bool separatorChange = false;
};

struct Sequence {
    std::uint8_t separator = 0;  // index into Separators
    std::vector<Step> steps;
};

inline std::optional<std::uint8_t> KeyIndex(std::string_view caption)
{
    for (std::size_t i = 0; i < AllKeys.size(); ++i) {
        if (AllKeys[i] == caption)
            return static_cast<std::uint8_t>(i);
    }
    return std::nullopt;
}

// The step a byte stands for, or none for a free slot of ByteKeys.
inline std::optional<Step> DecodeStep(std::uint8_t byte)
{
    switch (byte) {
    case 'p': return Step{0, true};
    case 'k': return Step{1, true};
    case 'a': return Step{2, true};
    case 'E': return Step{*KeyIndex("CE"), false};
    default: break;
    }
    if (const std::optional<std::uint8_t> key = KeyIndex(std::string_view(reinterpret_cast<const char*>(&byte), 1)))
        return Step{*key, false};
    if (const std::optional<std::uint8_t> key = KeyIndex(ByteKeys[byte % ByteKeys.size()]))
        return Step{*key, false};
    return std::nullopt;
}

inline Sequence Decode(std::span<const std::uint8_t> bytes)
{
    Sequence sequence;
    if (bytes.empty())
        return sequence;
    sequence.separator = bytes[0] == ',' ? 1 : bytes[0] == 'A' ? 2 : 0;
    sequence.steps.reserve(bytes.size() - 1);
    for (std::uint8_t byte : bytes.subspan(1)) {
        if (const std::optional<Step> step = DecodeStep(byte))
            sequence.steps.push_back(*step);
    }
    return sequence;
}

// "[,] 7 + 2 = <.> 5": the starting separator, then the steps.
inline std::string Describe(const Sequence& sequence, std::size_t upTo)
{
    std::string text = "[" + std::string(Separators[sequence.separator]) + "]";
    for (std::size_t i = 0; i < upTo && i < sequence.steps.size(); ++i) {
        const Step& step = sequence.steps[i];
        text += ' ';
        if (step.separatorChange)
            text += "<" + std::string(Separators[step.index]) + ">";
        else
            text += AllKeys[step.index];
    }
    return text;
}

// Whether text is a readout number written with separator: an optional "-",
// digits, at most one separator (possibly last), and either nothing more or,
// for the exponent form that only results are written in, a mantissa of one
// non-zero digit with an optional fraction that does not end in 0, "E", a
// sign and two or three digits.
bool IsReadoutNumber(std::string_view text, std::string_view separator);

// Presses the keys of one sequence on an engine and checks every rule after
// every step. Unless the whole input keeps the full stop, a second engine
// with a full stop runs alongside, and the two must show the same readouts
// and warnings but for the separator: a number is the same number whatever
// separator it is written with, and whatever separator the user switched to
// since.
class Checker {
public:
    struct Warning {
        std::string message;
        std::string title;
        bool operator==(const Warning&) const = default;
    };

    explicit Checker(const Sequence& sequence)
        : m_Sequence(sequence),
          m_Separator(sequence.separator),
          m_Engine(Recorder(m_Warnings), [this] { return std::string(Separators[m_Separator]); })
    {
        m_Used[m_Separator] = true;
        bool onlyFullStop = m_Separator == 0;
        for (const Step& step : sequence.steps)
            onlyFullStop = onlyFullStop && !(step.separatorChange && step.index != 0);
        if (!onlyFullStop)
            m_FullStop.emplace(Recorder(m_FullStopWarnings), [] { return std::string("."); });
    }

    // The first broken rule, with the keys that led to it, or nothing.
    std::optional<std::string> Run()
    {
        for (std::size_t i = 0; i < m_Sequence.steps.size(); ++i) {
            if (std::optional<std::string> broken = Press(m_Sequence.steps[i]))
                return *broken + "\n  after: " + Describe(m_Sequence, i + 1);
        }
        return std::nullopt;
    }

    // The engines' sinks and separator source point into this object.
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    const CalculatorEngine& Engine() const { return m_Engine; }

private:
    static CalculatorEngine::WarningSink Recorder(std::vector<Warning>& into)
    {
        return [&into](const std::string& message, const std::string& title) { into.push_back({message, title}); };
    }

    std::optional<std::string> Press(const Step& step);

    const Sequence& m_Sequence;
    std::uint8_t m_Separator;
    std::array<bool, Separators.size()> m_Used{};
    std::vector<Warning> m_Warnings;
    std::vector<Warning> m_FullStopWarnings;
    CalculatorEngine m_Engine;
    std::optional<CalculatorEngine> m_FullStop;
};

inline std::optional<std::string> Check(const Sequence& sequence)
{
    return Checker(sequence).Run();
}

}  // namespace key_sequence
