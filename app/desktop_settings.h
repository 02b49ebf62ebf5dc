#pragma once

#include <cstdint>
#include <functional>

class QWidget;

struct DesktopFollowers {
    std::function<void(double)> DrawAt;
    std::function<void(bool)> HighContrast;
};

// Qt 6.4 on X11 reads the desktop's scale once, when it starts, and gives a
// program no public way to change an open window's scale. This follows the
// desktop's scale afterwards: the X settings service's Xft/DPI (GNOME,
// Xfce, xsettingsd), and where it publishes none, Xft.dpi in the X
// resources (KDE, xrdb), in the order Qt reads them at start. When the
// desktop's DPI changes, `DrawAt` is given the scale Qt would have opened
// the window at with it (2 at 192 DPI), for the window to be drawn at. A
// scale of the user's own (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) Qt
// 6.4 multiplies the desktop's by, at start and when it takes up a new
// Xft/DPI itself, and so does this; with Qt's scaling turned off
// (QT_ENABLE_HIGHDPI_SCALING=0) no scale is followed.
// It also tells `HighContrast` whether the settings service names one of
// GNOME's high-contrast themes (Net/ThemeName), which reach Qt 6.4 as its
// plain light palette: once before the first frame where it does, and at
// every change. Nothing is followed off X11. Made once the window is shown.
// Where the scale the window opened at came from: Qt's own reading of the
// desktop, or the Wayland compositor's outputs, handed to Qt through
// Xwayland before the desktop's X settings service had said it. That one is
// the desktop's own scale, not the user's on top of it, and the settings
// service says the same once it runs.
enum class OpenedScale : std::uint8_t { FromQt, FromCompositor };
void FollowDesktopSettings(QWidget& window, OpenedScale opened, DesktopFollowers followers);

// The scale Qt makes of a DPI on X11 (96 to 1), rounded as Qt rounds it:
// QT_SCALE_FACTOR_ROUNDING_POLICY, else the application's policy.
double ScaleOfDpi(int dpi);
