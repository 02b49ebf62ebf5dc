#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What Qt was asked to open and what it has, at the moment it gave up
// opening a display.
struct PlatformRequest {
    // The platform plugins asked for with -platform or QT_QPA_PLATFORM, in
    // the order Qt tries them; empty when Qt chose its default.
    QStringList Requested;
    // The platform plugins Qt can find.
    QStringList Available;
    // Of those Qt tried, the ones whose library does not load, each with the
    // loader's reason (often a library it needs that is missing).
    QMap<QString, QString> Unloadable;
    QString Display;         // DISPLAY
    QString WaylandDisplay;  // WAYLAND_DISPLAY
    // XDG_SESSION_TYPE is "wayland", which makes Qt try Wayland first.
    bool WaylandSession = false;
};

// The platform plugins Qt tries for the request, in its order: those asked
// for, or where none is, X and, in a Wayland session or where
// WAYLAND_DISPLAY is set, Wayland.
QStringList TriedPlugins(const PlatformRequest& request);

// The one line, without the program's name, that says why no display could
// be opened and what to set.
QString PlatformFailureText(const PlatformRequest& request);

// Makes start-up failures readable. While it lives, Qt's messages are held
// back; a fatal one (Qt gives up on the platform plugin with a fatal message
// and an abort) prints one line on stderr instead and ends the program with
// status 1, with no core dump. Once it goes, the held messages are passed on
// as Qt would have printed them, and later fatal messages abort as usual.
// Make it right before the application object and end it right after.
class StartupGuard {
public:
    StartupGuard(int argc, char** argv);
    ~StartupGuard();

    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;
};
