#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

// What the desktop's palette asks of the window. Qt 6.4 has no call that
// tells either a dark or a high-contrast scheme, so both are read from the
// colours themselves: a dark scheme writes light text on a dark window, and
// a high-contrast one writes it in pure black and white, as a KDE
// high-contrast colour scheme reaches Qt 6.4 through Qt's own KDE theme.
// GNOME's HighContrast theme reaches it through qt6-gtk-platformtheme as
// Qt's ordinary light palette; the desktop's theme name, which the X
// settings service publishes, tells it instead (SetHighContrastTheme).
enum class ColourScheme : std::uint8_t { Light, Dark, HighContrast };

// Whether the desktop names a high-contrast theme whatever its palette:
// a palette that would be the light look is then the high-contrast one.
void SetHighContrastTheme(bool on);

// WCAG's contrast ratio, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& one, const QColor& other);

// The colour a share of the way from one to the other, 0 to 1.
QColor Mixed(const QColor& from, const QColor& to, double share);

ColourScheme SchemeOf(const QPalette& palette);

// Where the style's own edges would fade into a dark or high-contrast
// window, the keys and the panel are outlined in this colour instead: light
// enough for WCAG's 3:1 against the window and the keys' faces, without
// going all the way to the text's glare in a dark scheme.
QColor EdgeColour(const QPalette& palette);
