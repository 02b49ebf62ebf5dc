#pragma once

#include <QLoggingCategory>

#include <chrono>
#include <cstdint>
#include <vector>

// What a second, short connection to the Wayland compositor learnt of its
// window frames.
enum class ServerDecorations : std::uint8_t {
    NoCompositor,  // no Wayland display to connect to, or it hung up
    Offered,       // it draws frames itself (KWin, wlroots)
    NotOffered,    // the client draws its own (mutter, weston)
    NoAnswer,      // it took the connection but did not answer in time
};

// A Wayland output's scale and the size of its current mode, in its pixels.
struct OutputScale {
    int Scale = 1;
    int Width = 0;
    int Height = 0;
};

// Connects to the compositor WAYLAND_DISPLAY names, or Wayland's default,
// and reads its globals once, waiting for them no longer than the deadline:
// a hung compositor still takes connections, and Qt would wait forever.
// Given `scales`, it also reads each output's scale and size, in the
// compositor's order, within the same deadline.
ServerDecorations ProbeServerDecorations(std::chrono::milliseconds deadline, std::vector<OutputScale>* scales = nullptr);

// Made before the application object: where the user chose no platform
// (QT_QPA_PLATFORM, -platform) and the Wayland compositor draws no frames but
// runs an X server (DISPLAY), the program goes through that X server, whose
// window manager frames a fixed-size window without maximize, as the desktop
// frames its own. Qt's own Wayland title bar would offer maximize whatever
// the window says. Where the compositor would enlarge an X window to a scale
// above 1, and so blur it (weston, mutter with scaled framebuffers), the
// program stays on Wayland, drawn at the scale itself. A compositor that
// does not answer within a few frames' time is left for X too; where there
// is no X server, the program ends with status 1 and one line on stderr,
// since Qt would wait for the compositor forever. Going through X, where the
// X server's pixels are the outputs' own (mutter), the window takes the
// Wayland outputs' scales (QT_SCREEN_SCALE_FACTORS), unless the user set a
// scale of their own (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_ENABLE_HIGHDPI_SCALING). The platform and the scales are Qt's again
// once the application object exists, so nothing the program starts
// inherits the choice.
class PlatformChoice {
public:
    PlatformChoice(int argc, char** argv);
    void Forget() const;
    // Whether the window's scale is the compositor's, handed to Qt here.
    bool ChoseScale() const { return m_ScaleChosen; }

private:
    bool m_Chosen = false;
    bool m_ScaleChosen = false;
};

// What the program made of the desktop before Qt started, and the platform Qt
// took, for a user's bug report: QT_LOGGING_RULES="calculator.platform.debug=true".
Q_DECLARE_LOGGING_CATEGORY(PlatformLog)
