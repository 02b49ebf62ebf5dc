#pragma once

// Numbers live as readout text in the user's notation and become doubles only
// for arithmetic. These functions convert between the two. They take the
// decimal separator as an argument instead of asking the process locale:
// once a Qt application object exists, the C library's number functions
// follow the environment's locale, so nothing here goes through them.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A readout text kept unconverted, with the separator it was written in.
// The user's separator may change before the text is read, and the text
// must still read as the number it showed.
struct CapturedText {
    std::string Text;
    std::string Separator;

    bool operator==(const CapturedText&) const = default;
};

// Empty (nothing assigned yet), a number, or a readout text kept unconverted.
using CalcValue = std::variant<std::monostate, double, CapturedText>;

// "-" for negatives, no grouping, at most 15 significant digits, no trailing
// zeros, exponent form ("1E+16", "1E-05") outside 1E-04 .. 1E+15. Never
// writes a negative zero. The number must be finite.
std::string NumberToText(double number, std::string_view separator);

// Reads what NumberToText and number entry write: optional "-", digits, at
// most one separator (which may come last), optional exponent. A text that is
// no number, such as the lone "-" of a pending sign, reads as 0. A value too
// small for a double reads as the nearest double; one too large gives nullopt.
std::optional<double> TextToNumber(std::string_view text, std::string_view separator);

// A text reads in the notation it was captured in; a number is written with
// the separator given, a text shows as captured.
std::optional<double> ValueToNumber(const CalcValue& value);
std::string ValueToText(const CalcValue& value, std::string_view separator);
