#pragma once

// Shared by the engine tests, the property and soak tests and the fuzzer,
// which all drive an engine by key captions and write expected readouts
// once, with a full stop.

#include "calculator_engine.h"
#include "keys.h"

#include <string>
#include <string_view>

// Presses the key with this caption as a click on it would, doing what the
// key list says the key does. A caption no key has is a mistake in the test
// and throws.
inline void PressKey(CalculatorEngine& engine, std::string_view caption)
{
    test_keys::KeyWithCaption(caption).OnClick(engine, caption);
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
