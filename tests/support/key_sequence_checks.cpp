#include "key_sequence_checks.h"

#include <cmath>
#include <variant>

namespace key_sequence {

namespace {

std::string Quoted(std::string_view text)
{
    constexpr std::size_t shown = 80;
    if (text.size() <= shown)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, shown)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

bool IsReadoutNumber(std::string_view text, std::string_view separator)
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

std::optional<std::string> Checker::Press(const Step& step)
{
    if (step.separatorChange) {
        m_Separator = step.index;
        m_Used[m_Separator] = true;
        return std::nullopt;
    }
    const test_keys::Control& control = test_keys::Keys[step.index];
    const std::string_view key = control.Caption;
    const std::string_view separator = Separators[m_Separator];
    const std::size_t warningsBefore = m_Warnings.size();
    const CalculatorState before = m_Engine.State();
    PressKey(m_Engine, key);
    if (m_FullStop)
        PressKey(*m_FullStop, key);

    const CalculatorState& s = m_Engine.State();
    const std::string& readout = s.ReadoutText;
    const bool entryKey = test_keys::IsEntryKey(control);
    const bool clearKey = test_keys::IsClearKey(control);
    const bool operatorKey = test_keys::IsOperatorKey(control);
    const bool inPlaceKey = test_keys::ActsOnReadoutInPlace(control);
    const bool warned = m_Warnings.size() != warningsBefore;

    // The readout is a number in the notation now in force. An operator
    // or in-place key may still show an operand typed before the user's
    // separator changed, in the notation it was typed in (a refused
    // in-place key leaves the number being typed so); every key that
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

    if (s.LastKeyKind == KeyKind::Nums && !(inPlaceKey && warned) && readout.find(separator) == std::string::npos)
        return "a number is being typed but the readout " + Quoted(readout) + " lacks the separator";

    for (std::size_t i = warningsBefore; i < m_Warnings.size(); ++i) {
        if (m_Warnings[i].title != CalculatorEngine::WarningTitle)
            return "a warning has the title \"" + m_Warnings[i].title + "\"";
        if (m_Warnings[i].message.empty())
            return "a warning has no message";
    }
    if (m_Warnings.size() - warningsBefore > 1)
        return "one key raised " + std::to_string(m_Warnings.size() - warningsBefore) + " warnings";
    if (warned && !operatorKey && !inPlaceKey)
        return "the key " + std::string(key) + " raised a warning";

    // A warned key refuses its work: an operator key keeps the first
    // operand and shows it again, as after a division by zero, and an
    // in-place key changes nothing at all, not even the notation of a
    // number typed before the user's separator changed.
    if (warned && inPlaceKey && before != s)
        return "the key " + std::string(key) + " warned but changed the state";
    if (warned && operatorKey) {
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
    const bool showsResult = (inPlaceKey && !warned) ||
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
        // A readout holds at most one separator, whichever of those used so
        // far it was written with; none of them is made of what else a
        // readout holds.
        std::string asFullStop = readout;
        for (std::size_t i = 1; i < Separators.size(); ++i) {
            if (const std::size_t at = asFullStop.find(Separators[i]); m_Used[i] && at != std::string::npos)
                asFullStop.replace(at, Separators[i].size(), ".");
        }
        const std::string& expected = m_FullStop->ReadoutText();
        if (asFullStop != expected)
            return "the readout " + Quoted(readout) + " differs from " + Quoted(expected) +
                   ", what a full stop shows";
        if (m_Warnings != m_FullStopWarnings)
            return "the warnings differ from those with a full stop";
    }
    return std::nullopt;
}

}  // namespace key_sequence
