#pragma once

// The Calculator window's controls as the tests know them: written out here
// once, from the design, for every suite that presses or finds a key. The
// window builds itself from a table of its own; these are deliberately not
// taken from it, so that a wrong place, caption or tab stop there shows up
// as a difference in a test instead of being copied into the expectation.
//
// Plain C++ with no Qt, so that the engine-only build can use the keys.

#include "calculator_engine.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace test_keys {

// What a click on a key makes the engine do, given the caption the key
// shows. The digit and operator keys hand their caption on; the others each
// have an operation of their own.
using Press = void (*)(CalculatorEngine& engine, std::string_view caption);

inline constexpr Press PressNumber = [](CalculatorEngine& engine, std::string_view caption) { engine.PressNumber(caption); };
inline constexpr Press PressOperator = [](CalculatorEngine& engine, std::string_view caption) {
    engine.PressOperator(caption);
};
inline constexpr Press PressDecimal = [](CalculatorEngine& engine, std::string_view) { engine.PressDecimal(); };
inline constexpr Press PressPercent = [](CalculatorEngine& engine, std::string_view) { engine.PressPercent(); };
inline constexpr Press PressCancel = [](CalculatorEngine& engine, std::string_view) { engine.PressCancel(); };
inline constexpr Press PressCancelEntry = [](CalculatorEngine& engine, std::string_view) { engine.PressCancelEntry(); };

enum class Parent {
    Window,
    Picture1,  // the keypad panel
};

struct Control {
    std::string_view Caption;     // what the key shows; the readout's is its text at start
    std::string_view ObjectName;  // how the tests find the widget
    // What a screen reader says for a key or the panel; the readout's name
    // is its number, so for it this is the description.
    std::string_view Accessible;
    Parent Container;
    // Twips from the top-left corner of the container's inner area.
    int Left;
    int Top;
    int Width;
    int Height;
    int TabIndex;
    Press OnClick;  // null for the panel and the readout
};

// At 96 dots per inch a pixel is 15 twips.
inline constexpr int TwipsPerPixel = 15;
inline constexpr int ClientWidth = 4575;  // twips
inline constexpr int ClientHeight = 3915;

// The keys in the order of their arrays: Number 0 to 9, Decimal, Operator 0
// to 4, then Percent, Cancel and CancelEntry. The fuzzer's bytes number the
// keys in this order (ByteKeys in key_sequence_checks.h), so it stays, and a
// new key goes at the end.
inline constexpr auto Keys = std::to_array<Control>({
    {"0", "Number0", "zero", Parent::Picture1, 240, 2160, 1320, 480, 11, PressNumber},
    {"1", "Number1", "one", Parent::Picture1, 240, 1560, 600, 480, 14, PressNumber},
    {"2", "Number2", "two", Parent::Picture1, 960, 1560, 600, 480, 13, PressNumber},
    {"3", "Number3", "three", Parent::Picture1, 1680, 1560, 600, 480, 12, PressNumber},
    {"4", "Number4", "four", Parent::Picture1, 240, 960, 600, 480, 17, PressNumber},
    {"5", "Number5", "five", Parent::Picture1, 960, 960, 600, 480, 16, PressNumber},
    {"6", "Number6", "six", Parent::Picture1, 1680, 960, 600, 480, 15, PressNumber},
    {"7", "Number7", "seven", Parent::Picture1, 240, 360, 600, 480, 20, PressNumber},
    {"8", "Number8", "eight", Parent::Picture1, 960, 360, 600, 480, 19, PressNumber},
    {"9", "Number9", "nine", Parent::Picture1, 1680, 360, 600, 480, 18, PressNumber},
    {".", "Decimal", "decimal point", Parent::Picture1, 1680, 2160, 600, 480, 10, PressDecimal},
    {"/", "Operator0", "divide", Parent::Window, 3000, 2280, 600, 480, 5, PressOperator},
    {"+", "Operator1", "plus", Parent::Window, 3000, 2880, 600, 480, 2, PressOperator},
    {"X", "Operator2", "multiply", Parent::Window, 3000, 1080, 600, 480, 4, PressOperator},
    {"-", "Operator3", "minus", Parent::Window, 3000, 1680, 600, 480, 3, PressOperator},
    {"=", "Operator4", "equals", Parent::Window, 3720, 2880, 600, 480, 6, PressOperator},
    {"%", "Percent", "percent", Parent::Window, 3720, 2280, 600, 480, 7, PressPercent},
    {"C", "Cancel", "clear", Parent::Window, 3720, 1080, 600, 480, 0, PressCancel},
    {"CE", "CancelEntry", "clear entry", Parent::Window, 3720, 1680, 600, 480, 1, PressCancelEntry},
});

inline constexpr Control Picture1{"", "Picture1", "keypad", Parent::Window, 240, 720, 2655, 3015, 9, nullptr};
inline constexpr Control Readout{"0.", "Readout", "readout", Parent::Window, 240, 240, 4080, 375, 8, nullptr};

// Every control: the panel, the keys, the readout.
inline constexpr auto Controls = [] {
    std::array<Control, Keys.size() + 2> all{};
    all.front() = Picture1;
    for (std::size_t i = 0; i < Keys.size(); ++i)
        all[i + 1] = Keys[i];
    all.back() = Readout;
    return all;
}();

inline constexpr auto Captions = [] {
    std::array<std::string_view, Keys.size()> captions{};
    for (std::size_t i = 0; i < Keys.size(); ++i)
        captions[i] = Keys[i].Caption;
    return captions;
}();

constexpr bool IsUnique(std::string_view Control::*field)
{
    for (std::size_t a = 0; a < Controls.size(); ++a) {
        for (std::size_t b = a + 1; b < Controls.size(); ++b) {
            if (Controls[a].*field == Controls[b].*field)
                return false;
        }
    }
    return true;
}
// A caption finds one key, a name one widget, and a screen reader tells
// every control from every other.
static_assert(IsUnique(&Control::Caption) && IsUnique(&Control::ObjectName) && IsUnique(&Control::Accessible));

// The place in Keys of the key with this caption.
constexpr std::optional<std::size_t> IndexOf(std::string_view caption)
{
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (Keys[i].Caption == caption)
            return i;
    }
    return std::nullopt;
}

// The key with this caption; a caption no key has does not compile when
// asked for in a constant expression, and is a hard error otherwise.
constexpr const Control& KeyWithCaption(std::string_view caption)
{
    return Keys.at(IndexOf(caption).value());
}

constexpr int Pixels(int twips)
{
    return twips / TwipsPerPixel;
}

// The keypad panel's sunken bevel is two pixels wide at every style.
inline constexpr int PanelBevel = 2;

struct Place {
    int Left, Top, Width, Height;
};

// Where a control sits in the window's client area, in pixels: a control
// on the panel is placed inside its bevel.
constexpr Place InWindow(const Control& control)
{
    Place rect{Pixels(control.Left), Pixels(control.Top), Pixels(control.Width), Pixels(control.Height)};
    if (control.Container == Parent::Picture1) {
        rect.Left += Pixels(Picture1.Left) + PanelBevel;
        rect.Top += Pixels(Picture1.Top) + PanelBevel;
    }
    return rect;
}

}  // namespace test_keys
