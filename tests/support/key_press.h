#pragma once

// Shared by the engine tests, the property and soak tests and the fuzzer,
// which all drive an engine by key captions and write expected readouts
// once, with a full stop.

#include "calculator_engine.h"

#include <string>
#include <string_view>

// Presses the key with this caption: "0" to "9", ".", "%", "C", "CE", or an
// operator caption.
inline void PressKey(CalculatorEngine& engine, std::string_view key)
{
    if (key == "C")
        engine.PressCancel();
    else if (key == "CE")
        engine.PressCancelEntry();
    else if (key == ".")
        engine.PressDecimal();
    else if (key == "%")
        engine.PressPercent();
    else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        engine.PressNumber(key);
    else
        engine.PressOperator(key);
}

// A readout written with "." as it shows with another separator.
inline std::string Localized(std::string_view readout, std::string_view separator)
{
    std::string text;
    for (char c : readout) {
        if (c == '.')
            text += separator;
        else
            text += c;
    }
    return text;
}
