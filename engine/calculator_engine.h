#pragma once

#include "readout_text.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the last entry-changing key did.
enum class KeyKind : std::uint8_t {
    None,        // nothing since the last reset
    Nums,        // a number is being typed
    Ops,         // an operator or percent key was pressed
    Neg,         // a minus sign waits in front of the number about to be typed
    ClearEntry,  // the entry was cleared
};

// PendingOperator when no operator or percent key has been pressed since the
// last reset. An evaluation meets it only as "no operation": the first
// operand stays as it was.
inline constexpr std::string_view NoPendingOperator = " ";

// Everything the calculator remembers between two key presses.
//
// A key's effect hangs on LastKeyKind, OperandCount (operands gathered
// toward PendingOperator) and PendingOperator (an operator's caption, "%"
// after the percent key, or NoPendingOperator). The readout shows, with "."
// for the separator:
//
//   LastKeyKind  OperandCount  readout
//   None         0             "0."; PendingOperator is NoPendingOperator
//   ClearEntry   as before     "0."
//   Nums         as before     the number being typed, never without the
//                              separator: "78." until the decimal point,
//                              then "78.5" (FractionEntry); a pending sign
//                              stays in front ("-7.")
//   Neg          0             "-0.": the sign waits for the number
//   Neg          1             "-" alone; FirstOperand took the readout first
//   Ops          0             "0."; with nothing gathered, operator keys
//                              other than "-" only record their caption
//   Ops          1             FirstOperand, as typed or as a result is
//                              written; after the percent key raised the
//                              count from 0, its hundredths, which only the
//                              next operator key takes as FirstOperand
//   Ops          2             the percent key's hundredths, which the next
//                              operator key takes as SecondOperand
//   Ops          3 or more     as before, or the percent key's hundredths;
//                              operator keys only record their caption
//
// A count of 2 outlasts a key only after the percent key: an operator key
// that completes a second operand evaluates it at once and leaves 1. A
// readout a key leaves as it was, or an operand it shows again as captured,
// keeps the separator it was written with; whatever a key writes afresh
// uses the separator read for that key. An operand captured as text keeps
// the separator it was written with, and reads as the number it showed
// whatever separator later keys bring.
struct CalculatorState {
    CalcValue FirstOperand;
    CalcValue SecondOperand;
    bool FractionEntry = false;
    std::int16_t OperandCount = 0;
    KeyKind LastKeyKind = KeyKind::None;
    std::string PendingOperator;
    CalcValue ReadoutSnapshot;
    std::string ReadoutText;

    bool operator==(const CalculatorState&) const = default;
};

class CalculatorEngine {
public:
    using WarningSink = std::function<void(const std::string& message, const std::string& title)>;
    using SeparatorSource = std::function<std::string()>;

    static constexpr std::string_view WarningTitle = "Calculator";
    static constexpr std::string_view DivideByZeroMessage = "Can't divide by zero";
    static constexpr std::string_view OutOfRangeMessage = "The number is too large for the calculator";

    // The separator source is asked once at every key, so a change of the
    // user's locale shows from the next key on. The engine has no source of
    // its own: the window's, which asks the desktop's locale, is the one the
    // program uses, and a second one could disagree with it. No source, or an
    // empty separator, gives a full stop.
    CalculatorEngine(WarningSink showWarning, SeparatorSource decimalSeparator);

    void Reset();
    void PressNumber(std::string_view caption);
    void PressDecimal();
    void PressOperator(std::string_view caption);
    void PressPercent();
    void PressCancel();
    void PressCancelEntry();

    const std::string& ReadoutText() const { return m_State.ReadoutText; }
    // What the source said at the last key, the notation that key worked in.
    // Whatever else presents the readout reads the separator here rather
    // than asking the source again, which may answer otherwise by then.
    const std::string& DecimalSeparator() const { return m_Separator; }
    // The separator ReadoutText is written with: the one above, unless the
    // readout shows a number written before the user's separator changed.
    const std::string& ReadoutSeparator() const { return m_ReadoutSeparator; }
    const CalculatorState& State() const { return m_State; }

private:
    const std::string& ReadSeparator();
    void RewriteEntrySeparator(const std::string& separator);
    void LocateSeparator(const std::string& separator, std::size_t from = 0);
    void CountOperand();
    void Evaluate();
    CapturedText CaptureReadout() const { return {m_State.ReadoutText, m_ReadoutSeparator}; }
    void ShowReadout(std::string text, const std::string& separator);
    void Warn(std::string_view message);

    CalculatorState m_State;
    WarningSink m_ShowWarning;
    SeparatorSource m_SeparatorSource;
    // The source's answer at the last key, read once per key.
    std::string m_Separator = ".";

    // The separator the readout is written with, and while a number is
    // being typed, where that first occurs in it. Knowing the place keeps a
    // key from scanning the whole readout, so typing stays as quick on the
    // hundred-thousandth digit as on the first.
    std::string m_ReadoutSeparator = ".";
    std::size_t m_EntrySeparatorAt = 0;
};
