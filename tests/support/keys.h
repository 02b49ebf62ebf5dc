#pragma once

// The Calculator window's controls as the tests know them: written out here
// once, from the design, for every suite that presses or finds a key. The
// window builds itself from a table of its own; these are deliberately not
// taken from it, so that a wrong place, caption or tab stop there shows up
// as a difference in a test instead of being copied into the expectation.
//
// Plain C++ with no Qt, so that the engine-only build can use the captions.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace test_keys {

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
};

// At 96 dots per inch a pixel is 15 twips.
inline constexpr int TwipsPerPixel = 15;
inline constexpr int ClientWidth = 4575;  // twips
inline constexpr int ClientHeight = 3915;

// The nineteen keys in the order of their arrays: Number 0 to 9, Decimal,
// Operator 0 to 4, then Percent, Cancel and CancelEntry. The fuzzer's byte
// code and its corpus number the keys in this order, so it stays.
inline constexpr std::array<Control, 19> Keys{{
    {"0", "Number0", "zero", Parent::Picture1, 240, 2160, 1320, 480, 11},
    {"1", "Number1", "one", Parent::Picture1, 240, 1560, 600, 480, 14},
    {"2", "Number2", "two", Parent::Picture1, 960, 1560, 600, 480, 13},
    {"3", "Number3", "three", Parent::Picture1, 1680, 1560, 600, 480, 12},
    {"4", "Number4", "four", Parent::Picture1, 240, 960, 600, 480, 17},
    {"5", "Number5", "five", Parent::Picture1, 960, 960, 600, 480, 16},
    {"6", "Number6", "six", Parent::Picture1, 1680, 960, 600, 480, 15},
    {"7", "Number7", "seven", Parent::Picture1, 240, 360, 600, 480, 20},
    {"8", "Number8", "eight", Parent::Picture1, 960, 360, 600, 480, 19},
    {"9", "Number9", "nine", Parent::Picture1, 1680, 360, 600, 480, 18},
    {".", "Decimal", "decimal point", Parent::Picture1, 1680, 2160, 600, 480, 10},
    {"/", "Operator0", "divide", Parent::Window, 3000, 2280, 600, 480, 5},
    {"+", "Operator1", "plus", Parent::Window, 3000, 2880, 600, 480, 2},
    {"X", "Operator2", "multiply", Parent::Window, 3000, 1080, 600, 480, 4},
    {"-", "Operator3", "minus", Parent::Window, 3000, 1680, 600, 480, 3},
    {"=", "Operator4", "equals", Parent::Window, 3720, 2880, 600, 480, 6},
    {"%", "Percent", "percent", Parent::Window, 3720, 2280, 600, 480, 7},
    {"C", "Cancel", "clear", Parent::Window, 3720, 1080, 600, 480, 0},
    {"CE", "CancelEntry", "clear entry", Parent::Window, 3720, 1680, 600, 480, 1},
}};

inline constexpr Control Picture1{"", "Picture1", "keypad", Parent::Window, 240, 720, 2655, 3015, 9};
inline constexpr Control Readout{"0.", "Readout", "readout", Parent::Window, 240, 240, 4080, 375, 8};

// All twenty-one controls: the panel, the keys, the readout.
inline constexpr std::array<Control, 21> Controls = [] {
    std::array<Control, 21> all{};
    all[0] = Picture1;
    for (std::size_t i = 0; i < Keys.size(); ++i)
        all[i + 1] = Keys[i];
    all[20] = Readout;
    return all;
}();

inline constexpr std::array<std::string_view, 19> Captions = [] {
    std::array<std::string_view, 19> captions{};
    for (std::size_t i = 0; i < Keys.size(); ++i)
        captions[i] = Keys[i].Caption;
    return captions;
}();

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

}  // namespace test_keys
