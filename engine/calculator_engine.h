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

// Everything the calculator remembers between two key presses.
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

    // The separator source is asked again at every key, so a change of the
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
    const CalculatorState& State() const
    {
        HandOverReadout(false);
        return m_State;
    }

private:
    std::string Separator() const;
    std::string KeySeparator();
    void LocateSeparator(const std::string& separator, std::size_t from = 0);
    void CountOperand();
    void Evaluate(const std::string& separator);
    void Warn(std::string_view message);
    void HandOverReadout(bool replaced) const;
    std::string& ChangeReadout();
    void ReplaceReadout(std::string text);

    // Mutable only for State(), which gives the values below their text.
    mutable CalculatorState m_State;
    WarningSink m_ShowWarning;
    SeparatorSource m_DecimalSeparator;

    // While a number is being typed: the separator it was written with and
    // where that first occurs in the readout. Knowing the place keeps a key
    // from scanning the whole readout, so typing stays as quick on the
    // hundred-thousandth digit as on the first.
    std::string m_EntrySeparator;
    std::size_t m_EntrySeparatorAt = 0;

    // An operator key takes the readout into ReadoutSnapshot, and a first
    // operand into FirstOperand, and then mostly leaves the readout as it
    // was until the next key replaces it. Copying a long number there would
    // make such a key cost as much as the number is long, so these values
    // are only marked as being the readout; they take its text when it is
    // about to change, moved rather than copied when it is replaced whole.
    mutable bool m_SnapshotIsReadout = false;
    mutable bool m_FirstIsReadout = false;
};
