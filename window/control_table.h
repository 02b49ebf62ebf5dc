#pragma once

// Every control of the Calculator window, in the order the window creates
// them. The window builds itself from this table in one loop, so a place,
// caption, tab stop or what a click calls is changed here and nowhere else
// in the program. The tests keep their own copy of the design
// (tests/support/keys.h), not taken from this one so that a slip here shows
// as a failing test: a change to the design is made there too, on purpose.
// CONTRIBUTING.md lists what else a new key needs.

#include "calculator_engine.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// At 96 dots per inch a pixel is 15 twips; Qt's high-DPI scaling turns these
// device-independent pixels into device pixels.
inline constexpr int TwipsPerPixel = 15;

inline constexpr int ClientWidthTwips = 4575;
inline constexpr int ClientHeightTwips = 3915;

enum class ControlKind : std::uint8_t {
    Panel,  // the picture panel that holds the keypad
    Label,  // the readout
    Key,    // a push button
};

enum class Container : std::uint8_t {
    Window,
    Picture1,
};

// What a click calls in the engine. It is given the key's caption as the
// key reads at the moment of the click: the digit and operator keys pass it
// on, so relabelling one of them changes what it does; the others have a
// fixed operation and ignore it.
using ClickCall = void (*)(CalculatorEngine& engine, std::string_view caption);

template <void (CalculatorEngine::*Press)(std::string_view)>
inline constexpr ClickCall WithCaption = [](CalculatorEngine& engine, std::string_view caption) {
    (engine.*Press)(caption);
};

template <void (CalculatorEngine::*Press)()>
inline constexpr ClickCall Plain = [](CalculatorEngine& engine, std::string_view) { (engine.*Press)(); };

// What a screen reader hears of a click besides the key's own name, which
// it hears when the key takes the focus: the readout the key leaves, from
// the keyboard as from the mouse, so that "did I type 12 or 112?" has an
// answer. A number is spoken as a result is ("12" for "12."), but the
// decimal point key's own answer keeps the separator it just wrote, as its
// word ("12 point" for "12."), or it would sound like no key at all.
enum class Heard : std::uint8_t {
    Readout,
    ReadoutAsTyped,
};

struct ControlSpec {
    ControlKind Kind;
    std::string_view Name;
    // Set for the elements of the Number and Operator control arrays. The
    // others say std::nullopt rather than {}: lupdate drops a translator's
    // comment that an empty brace stands between it and its text.
    std::optional<std::int16_t> Index;
    std::string_view Caption;
    Container Parent;
    int Left;  // twips, from the top-left corner of the container's inner area
    int Top;
    int Width;
    int Height;
    ClickCall OnClick;  // null for the panel and the readout
    Heard AfterClick;
    // What a screen reader says for a key or the panel; for the readout,
    // whose name is the number it shows, this becomes its description.
    // English here, marked for translation; the window shows it translated.
    std::string_view Accessible;
};

inline constexpr auto Controls = std::to_array<ControlSpec>({
    //: Spoken name of the group of keys that type a number, heard when the focus moves into it. The keys that
    //: calculate or clear sit outside it: a word for a calculator's number keys, not for a whole keyboard.
    {ControlKind::Panel, "Picture1", std::nullopt, "", Container::Window, 240, 720, 2655, 3015, nullptr, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "keypad")},
    //: Spoken name of the digit key "7", heard when it takes the focus; the key's caption stays "7".
    {ControlKind::Key, "Number", 7, "7", Container::Picture1, 240, 360, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "seven")},
    //: Spoken name of the digit key "8", heard when it takes the focus; the key's caption stays "8".
    {ControlKind::Key, "Number", 8, "8", Container::Picture1, 960, 360, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "eight")},
    //: Spoken name of the digit key "9", heard when it takes the focus; the key's caption stays "9".
    {ControlKind::Key, "Number", 9, "9", Container::Picture1, 1680, 360, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "nine")},
    //: Spoken name of the digit key "4", heard when it takes the focus; the key's caption stays "4".
    {ControlKind::Key, "Number", 4, "4", Container::Picture1, 240, 960, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "four")},
    //: Spoken name of the digit key "5", heard when it takes the focus; the key's caption stays "5".
    {ControlKind::Key, "Number", 5, "5", Container::Picture1, 960, 960, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "five")},
    //: Spoken name of the digit key "6", heard when it takes the focus; the key's caption stays "6".
    {ControlKind::Key, "Number", 6, "6", Container::Picture1, 1680, 960, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "six")},
    //: Spoken name of the digit key "1", heard when it takes the focus; the key's caption stays "1".
    {ControlKind::Key, "Number", 1, "1", Container::Picture1, 240, 1560, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "one")},
    //: Spoken name of the digit key "2", heard when it takes the focus; the key's caption stays "2".
    {ControlKind::Key, "Number", 2, "2", Container::Picture1, 960, 1560, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "two")},
    //: Spoken name of the digit key "3", heard when it takes the focus; the key's caption stays "3".
    {ControlKind::Key, "Number", 3, "3", Container::Picture1, 1680, 1560, 600, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "three")},
    //: Spoken name of the digit key "0", heard when it takes the focus; the key's caption stays "0".
    {ControlKind::Key, "Number", 0, "0", Container::Picture1, 240, 2160, 1320, 480, WithCaption<&CalculatorEngine::PressNumber>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "zero")},
    //: Spoken name of the key that types the decimal separator, heard when it takes the focus, where the user's
    //: numbers have a full stop ("12.5"). It names a full stop whatever mark the language itself writes: where numbers
    //: have a comma, the key is called "decimal comma" instead.
    {ControlKind::Key, "Decimal", std::nullopt, ".", Container::Picture1, 1680, 2160, 600, 480, Plain<&CalculatorEngine::PressDecimal>, Heard::ReadoutAsTyped, QT_TRANSLATE_NOOP("Calculator", "decimal point")},
    //: Spoken name of the key "C", heard when it takes the focus. It clears everything: the number shown and the
    //: calculation so far. Against "clear entry" (CE), which clears only the number being typed.
    {ControlKind::Key, "Cancel", std::nullopt, "C", Container::Window, 3720, 1080, 600, 480, Plain<&CalculatorEngine::PressCancel>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "clear")},
    //: Spoken name of the key "CE", heard when it takes the focus. It clears only the number being typed and keeps the
    //: calculation so far. Against "clear" (C), which clears everything.
    {ControlKind::Key, "CancelEntry", std::nullopt, "CE", Container::Window, 3720, 1680, 600, 480, Plain<&CalculatorEngine::PressCancelEntry>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "clear entry")},
    //: Spoken name of the key "-", heard when it takes the focus: the word said in "5 minus 3".
    {ControlKind::Key, "Operator", 3, "-", Container::Window, 3000, 1680, 600, 480, WithCaption<&CalculatorEngine::PressOperator>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "minus")},
    //: Spoken name of the key "X", heard when it takes the focus: the verb for the operation, as in "multiply 5 by 3", or the word said in "5 times 3" where the language names the key that way.
    {ControlKind::Key, "Operator", 2, "X", Container::Window, 3000, 1080, 600, 480, WithCaption<&CalculatorEngine::PressOperator>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "multiply")},
    //: Spoken name of the key "/", heard when it takes the focus: the verb for the operation, as in "divide 6 by 3", or the words said in "6 divided by 3" where the language names the key that way.
    {ControlKind::Key, "Operator", 0, "/", Container::Window, 3000, 2280, 600, 480, WithCaption<&CalculatorEngine::PressOperator>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "divide")},
    //: Spoken name of the key "%", heard when it takes the focus.
    {ControlKind::Key, "Percent", std::nullopt, "%", Container::Window, 3720, 2280, 600, 480, Plain<&CalculatorEngine::PressPercent>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "percent")},
    //: Spoken name of the key "+", heard when it takes the focus: the word said in "5 plus 3".
    {ControlKind::Key, "Operator", 1, "+", Container::Window, 3000, 2880, 600, 480, WithCaption<&CalculatorEngine::PressOperator>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "plus")},
    //: Spoken name of the key "=", heard when it takes the focus: the word said in "5 plus 3 equals 8".
    {ControlKind::Key, "Operator", 4, "=", Container::Window, 3720, 2880, 600, 480, WithCaption<&CalculatorEngine::PressOperator>, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "equals")},
    //: Description of the readout, the line at the top that shows the number. A screen reader says it after the number
    //: itself, which is the readout's name. A noun, as for the display of a pocket calculator.
    {ControlKind::Label, "Readout", std::nullopt, "0.", Container::Window, 240, 240, 4080, 375, nullptr, Heard::Readout, QT_TRANSLATE_NOOP("Calculator", "readout")},
});

// The name the window gives a control's widget, by which tests and the
// screen reader test find it: an array element's name ends in its index.
inline QString ObjectName(const ControlSpec& control)
{
    const QString name = QString::fromUtf8(control.Name.data(), static_cast<qsizetype>(control.Name.size()));
    return control.Index ? name + QString::number(*control.Index) : name;
}

constexpr bool NamesAreUnique()
{
    for (auto a = Controls.begin(); a != Controls.end(); ++a) {
        for (auto b = a + 1; b != Controls.end(); ++b) {
            if (a->Name == b->Name && a->Index == b->Index)
                return false;
        }
    }
    return true;
}
static_assert(NamesAreUnique());

// The keys' captions in the order Tab visits them, from the one that has
// the focus when the window opens. The readout and the panel are no stops.
inline constexpr auto TabOrder = std::to_array<std::string_view>({
    "C", "CE", "+", "-", "X", "/", "=", "%", ".", "0", "3", "2", "1", "6", "5", "4", "9", "8", "7",
});

// A key's place in TabOrder.
constexpr std::size_t TabPlace(const ControlSpec& key)
{
    return static_cast<std::size_t>(std::find(TabOrder.begin(), TabOrder.end(), key.Caption) - TabOrder.begin());
}

// Tab visits every key once, and nothing else.
constexpr bool TabOrderHasEveryKeyOnce()
{
    const auto keys = std::count_if(Controls.begin(), Controls.end(),
                                    [](const ControlSpec& c) { return c.Kind == ControlKind::Key; });
    return static_cast<std::size_t>(keys) == TabOrder.size()
        && std::all_of(Controls.begin(), Controls.end(), [](const ControlSpec& c) {
               return (c.Kind == ControlKind::Key)
                   == (std::count(TabOrder.begin(), TabOrder.end(), c.Caption) == 1);
           });
}
static_assert(TabOrderHasEveryKeyOnce());

// An "&" would give the key a mnemonic, and with it a keyboard shortcut the
// window must not have.
constexpr bool NoCaptionHasMnemonic()
{
    return std::none_of(Controls.begin(), Controls.end(),
                        [](const ControlSpec& c) { return c.Caption.find('&') != std::string_view::npos; });
}
static_assert(NoCaptionHasMnemonic());

// Whole pixels keep every edge on the pixel grid at 100 %.
constexpr bool PlacesAreWholePixels()
{
    return ClientWidthTwips % TwipsPerPixel == 0 && ClientHeightTwips % TwipsPerPixel == 0
        && std::all_of(Controls.begin(), Controls.end(), [](const ControlSpec& c) {
               return c.Left % TwipsPerPixel == 0 && c.Top % TwipsPerPixel == 0
                   && c.Width % TwipsPerPixel == 0 && c.Height % TwipsPerPixel == 0;
           });
}
static_assert(PlacesAreWholePixels());

// The loop creates the panel before the keys it holds, and a key that
// reaches past its container would be cut off.
constexpr bool ControlsFitTheirContainers()
{
    const ControlSpec& panel = Controls.front();
    if (panel.Name != "Picture1")
        return false;
    return std::all_of(Controls.begin() + 1, Controls.end(), [&](const ControlSpec& c) {
        const int width = c.Parent == Container::Window ? ClientWidthTwips : panel.Width;
        const int height = c.Parent == Container::Window ? ClientHeightTwips : panel.Height;
        return c.Kind != ControlKind::Panel && c.Left >= 0 && c.Top >= 0 && c.Left + c.Width <= width
            && c.Top + c.Height <= height;
    });
}
static_assert(ControlsFitTheirContainers());

constexpr bool EveryControlHasAnAccessibleText()
{
    return std::none_of(Controls.begin(), Controls.end(),
                        [](const ControlSpec& c) { return c.Accessible.empty(); });
}
static_assert(EveryControlHasAnAccessibleText());

constexpr int TwipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}
