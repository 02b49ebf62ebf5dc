#pragma once

// The Calculator window's controls as the tests know them: written out here
// once, from the design, for every suite that presses or finds a key, and
// for the window's and the readout's sizes. The window builds itself from a
// table of its own (window/control_table.h); these are deliberately not
// taken from it, so that a wrong place, caption or tab stop there shows up
// as a difference in a test instead of being copied into the expectation.
// A change to the design is therefore made in both, on purpose.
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
    Press OnClick;  // null for the panel and the readout
};

// At 96 dots per inch a pixel is 15 twips.
inline constexpr int TwipsPerPixel = 15;
inline constexpr int ClientWidth = 4575;  // twips
inline constexpr int ClientHeight = 3915;

// The keys in the order of their arrays. The fuzzer's bytes number the keys
// in this order (ByteKeys in key_sequence_checks.h), so it stays, and a new
// key goes at the end; where Tab takes it is TabOrder's business.
inline constexpr auto Keys = std::to_array<Control>({
    {"0", "Number0", "zero", Parent::Picture1, 240, 2160, 1320, 480, PressNumber},
    {"1", "Number1", "one", Parent::Picture1, 240, 1560, 600, 480, PressNumber},
    {"2", "Number2", "two", Parent::Picture1, 960, 1560, 600, 480, PressNumber},
    {"3", "Number3", "three", Parent::Picture1, 1680, 1560, 600, 480, PressNumber},
    {"4", "Number4", "four", Parent::Picture1, 240, 960, 600, 480, PressNumber},
    {"5", "Number5", "five", Parent::Picture1, 960, 960, 600, 480, PressNumber},
    {"6", "Number6", "six", Parent::Picture1, 1680, 960, 600, 480, PressNumber},
    {"7", "Number7", "seven", Parent::Picture1, 240, 360, 600, 480, PressNumber},
    {"8", "Number8", "eight", Parent::Picture1, 960, 360, 600, 480, PressNumber},
    {"9", "Number9", "nine", Parent::Picture1, 1680, 360, 600, 480, PressNumber},
    {".", "Decimal", "decimal point", Parent::Picture1, 1680, 2160, 600, 480, PressDecimal},
    {"/", "Operator0", "divide", Parent::Window, 3000, 2280, 600, 480, PressOperator},
    {"+", "Operator1", "plus", Parent::Window, 3000, 2880, 600, 480, PressOperator},
    {"X", "Operator2", "multiply", Parent::Window, 3000, 1080, 600, 480, PressOperator},
    {"-", "Operator3", "minus", Parent::Window, 3000, 1680, 600, 480, PressOperator},
    {"=", "Operator4", "equals", Parent::Window, 3720, 2880, 600, 480, PressOperator},
    {"%", "Percent", "percent", Parent::Window, 3720, 2280, 600, 480, PressPercent},
    {"C", "Cancel", "clear", Parent::Window, 3720, 1080, 600, 480, PressCancel},
    {"CE", "CancelEntry", "clear entry", Parent::Window, 3720, 1680, 600, 480, PressCancelEntry},
});

inline constexpr Control Picture1{"", "Picture1", "keypad", Parent::Window, 240, 720, 2655, 3015, nullptr};
inline constexpr Control Readout{"0.", "Readout", "readout", Parent::Window, 240, 240, 4080, 375, nullptr};

// The captions of the keys in the order Tab visits them, from the one that
// has the focus when the window opens. The readout and the panel are no stops.
inline constexpr std::array<std::string_view, Keys.size()> TabOrder{
    "C", "CE", "+", "-", "X", "/", "=", "%", ".", "0", "3", "2", "1", "6", "5", "4", "9", "8", "7",
};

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

// Which keys are which, by what a click on them does.
constexpr bool IsEntryKey(const Control& key)
{
    return key.OnClick == PressNumber || key.OnClick == PressDecimal;
}
constexpr bool IsOperatorKey(const Control& key) { return key.OnClick == PressOperator; }
constexpr bool IsClearKey(const Control& key)
{
    return key.OnClick == PressCancel || key.OnClick == PressCancelEntry;
}
// The keys that work on the number shown where it stands, as percent gives
// its hundredths: each may warn, changes nothing when it does, and otherwise
// shows a result. A new key of that kind joins here.
constexpr bool ActsOnReadoutInPlace(const Control& key) { return key.OnClick == PressPercent; }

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

// A key's place in TabOrder.
constexpr std::size_t TabPlace(const Control& key)
{
    for (std::size_t i = 0; i < TabOrder.size(); ++i) {
        if (TabOrder[i] == key.Caption)
            return i;
    }
    return TabOrder.size();
}

// Tab visits every key once: TabOrder is as long as Keys, so that holds
// when every key is in it.
constexpr bool TabOrderHasEveryKeyOnce()
{
    for (const Control& key : Keys) {
        if (TabPlace(key) == TabOrder.size())
            return false;
    }
    return true;
}
static_assert(TabOrderHasEveryKeyOnce());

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
