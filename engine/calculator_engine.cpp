#include "calculator_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

CalculatorEngine::CalculatorEngine(WarningSink showWarning, SeparatorSource decimalSeparator)
    : m_ShowWarning(std::move(showWarning)), m_SeparatorSource(std::move(decimalSeparator))
{
    // The window resets the engine before its first key; doing it here as
    // well means an engine can never be used in an undefined state.
    Reset();
}

const std::string& CalculatorEngine::ReadSeparator()
{
    m_Separator = m_SeparatorSource ? m_SeparatorSource() : std::string();
    // An empty separator would match at the start of every readout and turn
    // typing backwards; without one the readout keeps a full stop.
    if (m_Separator.empty())
        m_Separator = ".";
    return m_Separator;
}

void CalculatorEngine::Warn(std::string_view message)
{
    if (m_ShowWarning)
        m_ShowWarning(std::string(message), std::string(WarningTitle));
}

void CalculatorEngine::Reset()
{
    m_State.FractionEntry = false;
    m_State.OperandCount = 0;
    m_State.LastKeyKind = KeyKind::None;
    m_State.PendingOperator = NoPendingOperator;
    const std::string& separator = ReadSeparator();
    ShowReadout("0" + separator, separator);
}

void CalculatorEngine::ShowReadout(std::string text, const std::string& separator)
{
    m_State.ReadoutText = std::move(text);
    m_ReadoutSeparator = separator;
}

void CalculatorEngine::PressCancel()
{
    m_State.FirstOperand = 0.0;
    m_State.SecondOperand = 0.0;
    Reset();
}

void CalculatorEngine::PressCancelEntry()
{
    const std::string& separator = ReadSeparator();
    ShowReadout("0" + separator, separator);
    m_State.FractionEntry = false;
    m_State.LastKeyKind = KeyKind::ClearEntry;
}

void CalculatorEngine::LocateSeparator(const std::string& separator, std::size_t from)
{
    m_ReadoutSeparator = separator;
    m_EntrySeparatorAt = m_State.ReadoutText.find(separator, from);
}

// When the user's locale changed since the number being typed was started,
// its old separator is rewritten as the current one, so the readout stays a
// number the user can read and the engine parse.
void CalculatorEngine::RewriteEntrySeparator(const std::string& separator)
{
    if (m_State.LastKeyKind != KeyKind::Nums || separator == m_ReadoutSeparator)
        return;
    std::string& readout = m_State.ReadoutText;
    if (readout.find(separator) != std::string::npos)
        return LocateSeparator(separator);
    if (m_EntrySeparatorAt < readout.size())
        readout.replace(m_EntrySeparatorAt, m_ReadoutSeparator.size(), separator);
    else
        readout += separator;
    // Only digits and a sign stand before the rewritten place, and no
    // separator is made of those, so the new one is found right there.
    LocateSeparator(separator, std::min(m_EntrySeparatorAt, readout.size() - separator.size()));
}

void CalculatorEngine::PressNumber(std::string_view caption)
{
    const std::string& separator = ReadSeparator();
    RewriteEntrySeparator(separator);
    const KeyKind before = m_State.LastKeyKind;
    if (before != KeyKind::Nums) {
        m_State.ReadoutText = separator;
        m_State.FractionEntry = false;
        LocateSeparator(separator);
    }
    std::string& readout = m_State.ReadoutText;
    const std::size_t at = m_EntrySeparatorAt;
    if (m_State.FractionEntry) {
        readout += caption;
    } else {
        // Everything before the separator stays; the separator gives way to
        // the digit and comes back after it.
        readout.resize(at);
        readout += caption;
        readout += separator;
        // No separator is made of digits, so none can start before the
        // digit just written.
        LocateSeparator(separator, at);
    }
    if (before == KeyKind::Neg) {
        readout.insert(0, "-");
        LocateSeparator(separator);
    }
    m_State.LastKeyKind = KeyKind::Nums;
}

void CalculatorEngine::PressDecimal()
{
    const std::string& separator = ReadSeparator();
    RewriteEntrySeparator(separator);
    if (m_State.LastKeyKind == KeyKind::Neg) {
        m_State.ReadoutText = "-0" + separator;
        LocateSeparator(separator);
    } else if (m_State.LastKeyKind != KeyKind::Nums) {
        m_State.ReadoutText = "0" + separator;
        LocateSeparator(separator);
    }
    m_State.FractionEntry = true;
    m_State.LastKeyKind = KeyKind::Nums;
}

void CalculatorEngine::CountOperand()
{
    // Only the percent key can push the count past 2, and only tens of
    // thousands of presses without a "C" reach the 16-bit limit; stopping
    // there keeps the calculator in the "count past 2" state it was already in.
    if (m_State.OperandCount < std::numeric_limits<std::int16_t>::max())
        ++m_State.OperandCount;
}

void CalculatorEngine::PressOperator(std::string_view caption)
{
    CalculatorState& s = m_State;
    // A number typed before the user's separator changed is taken in the
    // notation now in force, so that it shows again as the user now writes
    // numbers.
    const std::string& separator = ReadSeparator();
    RewriteEntrySeparator(separator);
    s.ReadoutSnapshot = CaptureReadout();
    if (s.LastKeyKind == KeyKind::Nums)
        CountOperand();

    switch (s.OperandCount) {
    case 0:
        if (caption == "-" && s.LastKeyKind != KeyKind::Neg) {
            s.ReadoutText.insert(0, "-");
            s.LastKeyKind = KeyKind::Neg;
        }
        break;
    case 1:
        s.FirstOperand = CaptureReadout();
        if (caption == "-" && s.LastKeyKind != KeyKind::Nums && s.PendingOperator != "=") {
            s.ReadoutText = "-";
            s.LastKeyKind = KeyKind::Neg;
        }
        break;
    case 2:
        s.SecondOperand = s.ReadoutSnapshot;
        Evaluate();
        // After the percent key raised the count from 0, FirstOperand may
        // never have been assigned. Arithmetic reads it as 0; when a refused
        // evaluation shows it again, it must show as that 0 too, not as an
        // empty readout. A text shows again as it was captured.
        if (const CapturedText* text = std::get_if<CapturedText>(&s.FirstOperand))
            ShowReadout(text->Text, text->Separator);
        else if (const double* number = std::get_if<double>(&s.FirstOperand))
            ShowReadout(NumberToText(*number, separator), separator);
        else
            ShowReadout(NumberToText(0.0, separator), separator);
        s.OperandCount = 1;
        break;
    default:
        break;
    }

    if (s.LastKeyKind != KeyKind::Neg) {
        s.LastKeyKind = KeyKind::Ops;
        s.PendingOperator = caption;
    }
}

// Applies the pending operator to the two operands. On a division by zero,
// or when an operand or the result lies beyond the double range, the user is
// warned and FirstOperand keeps its value: no infinity is ever stored.
void CalculatorEngine::Evaluate()
{
    CalculatorState& s = m_State;
    const std::string& op = s.PendingOperator;
    auto first = [&] { return ValueToNumber(s.FirstOperand); };
    auto second = [&] { return ValueToNumber(s.SecondOperand); };
    auto store = [&](double result) {
        if (std::isfinite(result))
            s.FirstOperand = result;
        else
            Warn(OutOfRangeMessage);
    };

    if (op == "+" || op == "-" || op == "X" || op == "%") {
        const std::optional<double> a = first();
        const std::optional<double> b = a ? second() : std::nullopt;
        if (!a || !b)
            return Warn(OutOfRangeMessage);
        if (op == "+")
            store(*a + *b);
        else if (op == "-")
            store(*a - *b);
        else
            store(*a * *b);
    } else if (op == "/") {
        const std::optional<double> b = second();
        if (!b)
            return Warn(OutOfRangeMessage);
        if (*b == 0)
            return Warn(DivideByZeroMessage);
        const std::optional<double> a = first();
        if (!a)
            return Warn(OutOfRangeMessage);
        store(*a / *b);
    } else if (op == "=") {
        const std::optional<double> b = second();
        if (!b)
            return Warn(OutOfRangeMessage);
        s.FirstOperand = *b;
    }
}

void CalculatorEngine::PressPercent()
{
    // A refused key changes nothing, not even the notation of a number typed
    // before the user's separator changed, so the readout is read in the
    // notation it is written in; the next key that is carried out rewrites it.
    const std::string& separator = ReadSeparator();
    const std::optional<double> value = TextToNumber(m_State.ReadoutText, m_ReadoutSeparator);
    if (!value)
        return Warn(OutOfRangeMessage);
    ShowReadout(NumberToText(*value / 100.0, separator), separator);
    m_State.LastKeyKind = KeyKind::Ops;
    m_State.PendingOperator = "%";
    CountOperand();
}
