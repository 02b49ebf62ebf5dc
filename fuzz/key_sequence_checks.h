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
//   then         one step per byte: '0'-'9' . / + X - = % C, and 'E' for CE,
//                are those keys; 'p', 'k' and 'a' change the separator to a
//                full stop, a comma or U+066B in the middle of the input;
//                any other byte is the key at (byte % 19) of AllKeys.

#include "calculator_engine.h"
#include "key_press.h"
#include "keys.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace key_sequence {

// The nineteen keys of the window by caption, numbered as the tests'
// key list numbers them.
inline constexpr std::array<std::string_view, 19> AllKeys = test_keys::Captions;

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

inline Step DecodeStep(std::uint8_t byte)
{
    switch (byte) {
    case 'p': return {0, true};
    case 'k': return {1, true};
    case 'a': return {2, true};
    case 'E': return {*KeyIndex("CE"), false};
    default: break;
    }
    if (const std::optional<std::uint8_t> key = KeyIndex(std::string_view(reinterpret_cast<const char*>(&byte), 1)))
        return {*key, false};
    return {static_cast<std::uint8_t>(byte % AllKeys.size()), false};
}

inline Sequence Decode(std::span<const std::uint8_t> bytes)
{
    Sequence sequence;
    if (bytes.empty())
        return sequence;
    sequence.separator = bytes[0] == ',' ? 1 : bytes[0] == 'A' ? 2 : 0;
    sequence.steps.reserve(bytes.size() - 1);
    for (std::uint8_t byte : bytes.subspan(1))
        sequence.steps.push_back(DecodeStep(byte));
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
inline bool IsReadoutNumber(std::string_view text, std::string_view separator)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0)
        return false;
    std::size_t fractionDigits = 0;
    bool hasSeparator = false;
    if (text.substr(i).starts_with(separator)) {
        hasSeparator = true;
        i += separator.size();
        const std::size_t fractionStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        fractionDigits = i - fractionStart;
    }
    if (i == text.size())
        return true;
    if (text[i] != 'E')
        return false;
    const bool mantissaIsNormalised = integerDigits == 1 && text[integerStart] != '0' &&
                                      (!hasSeparator || (fractionDigits > 0 && text[i - 1] != '0'));
    if (!mantissaIsNormalised || i + 1 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-'))
        return false;
    const std::string_view exponent = text.substr(i + 2);
    if (exponent.size() < 2 || exponent.size() > 3)
        return false;
    for (char c : exponent) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// Presses the keys of one sequence on an engine and checks every rule after
// every step. When the whole input keeps one separator other than the full
// stop, a second engine with a full stop runs alongside, and the two must
// show the same readouts and warnings but for the separator.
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
        bool oneSeparator = true;
        for (const Step& step : sequence.steps)
            oneSeparator = oneSeparator && !step.separatorChange;
        if (oneSeparator && m_Separator != 0)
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

    static std::string Quoted(std::string_view text)
    {
        constexpr std::size_t shown = 80;
        if (text.size() <= shown)
            return "\"" + std::string(text) + "\"";
        return "\"" + std::string(text.substr(0, shown)) + "...\" (" + std::to_string(text.size()) + " bytes)";
    }

    std::optional<std::string> Press(const Step& step)
    {
        if (step.separatorChange) {
            m_Separator = step.index;
            m_Used[m_Separator] = true;
            return std::nullopt;
        }
        const std::string_view key = AllKeys[step.index];
        const std::string_view separator = Separators[m_Separator];
        const std::size_t warningsBefore = m_Warnings.size();
        const CalculatorState before = m_Engine.State();
        PressKey(m_Engine, key);
        if (m_FullStop)
            PressKey(*m_FullStop, key);

        const CalculatorState& s = m_Engine.State();
        const std::string& readout = s.ReadoutText;
        const bool entryKey = key == "." || (key.size() == 1 && key[0] >= '0' && key[0] <= '9');
        const bool clearKey = key == "C" || key == "CE";

        // The readout is a number in the notation now in force. An operator
        // or percent key may still show an operand typed before the user's
        // separator changed, in the notation it was typed in (a refused
        // percent key leaves the number being typed so); every key that
        // writes the readout afresh uses the current one.
        bool wellFormed = IsReadoutNumber(readout, separator);
        if (!wellFormed && !entryKey && !clearKey) {
            for (std::size_t i = 0; i < Separators.size(); ++i)
                wellFormed = wellFormed || (m_Used[i] && IsReadoutNumber(readout, Separators[i]));
        }
        // A lone "-" is a pending sign, or an operand captured as one and
        // shown again after a warning.
        const bool loneMinus = readout == "-" && (s.LastKeyKind == KeyKind::Neg ||
                                                  ValueToText(s.FirstOperand, separator) == "-");
        if (!wellFormed && !loneMinus)
            return "the readout " + Quoted(readout) + " is no number written with \"" + std::string(separator) + "\"";

        const bool refusedPercent = key == "%" && m_Warnings.size() != warningsBefore;
        if (s.LastKeyKind == KeyKind::Nums && !refusedPercent && readout.find(separator) == std::string::npos)
            return "a number is being typed but the readout " + Quoted(readout) + " lacks the separator";

        for (std::size_t i = warningsBefore; i < m_Warnings.size(); ++i) {
            if (m_Warnings[i].title != CalculatorEngine::WarningTitle)
                return "a warning has the title \"" + m_Warnings[i].title + "\"";
            if (m_Warnings[i].message.empty())
                return "a warning has no message";
        }
        if (m_Warnings.size() - warningsBefore > 1)
            return "one key raised " + std::to_string(m_Warnings.size() - warningsBefore) + " warnings";
        const bool operatorKey = key == "/" || key == "+" || key == "X" || key == "-" || key == "=";
        if (m_Warnings.size() != warningsBefore && !operatorKey && key != "%")
            return "the key " + std::string(key) + " raised a warning";

        // A warned key refuses its work: an operator key keeps the first
        // operand and shows it again, as after a division by zero, and the
        // percent key changes nothing at all, not even the notation of a
        // number typed before the user's separator changed.
        if (m_Warnings.size() != warningsBefore && key == "%" && before != s)
            return "the percent key warned but changed the state";
        if (m_Warnings.size() != warningsBefore && operatorKey) {
            if (s.FirstOperand != before.FirstOperand)
                return "the key " + std::string(key) + " warned but changed the first operand";
            if (s.OperandCount != 1 || s.PendingOperator != key || s.LastKeyKind != KeyKind::Ops)
                return "the key " + std::string(key) + " warned but left count " + std::to_string(s.OperandCount) +
                       ", pending \"" + s.PendingOperator + "\"";
            const std::string kept = std::holds_alternative<std::monostate>(s.FirstOperand)
                                         ? NumberToText(0, separator)
                                         : ValueToText(s.FirstOperand, separator);
            if (readout != kept)
                return "the key " + std::string(key) + " warned but shows " + Quoted(readout) + ", not the kept " +
                       Quoted(kept);
        }

        const std::string zero = "0" + std::string(separator);
        if (clearKey && readout != zero)
            return "the key " + std::string(key) + " left " + Quoted(readout) + " instead of " + Quoted(zero);
        if (key == "C" && (s.OperandCount != 0 || s.LastKeyKind != KeyKind::None || s.PendingOperator != " " ||
                           s.FractionEntry || s.FirstOperand != CalcValue{0.0}))
            return "C did not return to the reset state";

        if (s.OperandCount < 0)
            return "the operand count wrapped to " + std::to_string(s.OperandCount);
        for (const CalcValue* operand : {&s.FirstOperand, &s.SecondOperand}) {
            const double* number = std::get_if<double>(operand);
            if (number && !std::isfinite(*number))
                return "an operand holds the non-finite number " + std::to_string(*number);
        }

        // A result the engine wrote must read back to a value that writes
        // the same, or the user could not calculate on with what is shown.
        const double* result = std::get_if<double>(&s.FirstOperand);
        const bool showsResult = (key == "%" && m_Warnings.size() == warningsBefore) ||
                                 (result && !entryKey && !clearKey && readout == NumberToText(*result, separator));
        if (showsResult) {
            const std::optional<double> back = TextToNumber(readout, separator);
            if (!back)
                return "the shown result " + Quoted(readout) + " reads back as out of range";
            if (NumberToText(*back, separator) != readout)
                return "the shown result " + Quoted(readout) + " reads back as " +
                       Quoted(NumberToText(*back, separator));
            if (*back == 0 && readout != "0")
                return "a zero result shows as " + Quoted(readout);
        }

        if (m_FullStop) {
            const std::string expected = Localized(m_FullStop->ReadoutText(), separator);
            if (readout != expected)
                return "the readout " + Quoted(readout) + " differs from " + Quoted(expected) +
                       ", what a full stop shows";
            if (m_Warnings != m_FullStopWarnings)
                return "the warnings differ from those with a full stop";
        }
        return std::nullopt;
    }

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
