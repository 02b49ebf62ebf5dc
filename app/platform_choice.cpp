#include "platform_choice.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

Q_LOGGING_CATEGORY(PlatformLog, "calculator.platform", QtWarningMsg)

namespace {

void NoteGlobal(void* offered, wl_registry*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(offered) = true;
}

void IgnoreGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener RegistryListener = {NoteGlobal, IgnoreGlobalRemoved};

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt reads the option with one dash or two, its value in the next argument.
bool PlatformArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

// Why the platform is Qt's own choice, or nullptr where the program chooses.
const char* LeftToQt(int argc, char** argv)
{
    if (Set("QT_QPA_PLATFORM"))
        return "QT_QPA_PLATFORM is set";
    if (PlatformArgument(argc, argv))
        return "-platform was given";
    // A connection handed over once: a probe would take it from Qt.
    if (Set("WAYLAND_SOCKET"))
        return "WAYLAND_SOCKET hands over a Wayland connection";
    if (!Set("DISPLAY"))
        return "DISPLAY names no X server";
    switch (ProbeServerDecorations()) {
    case ServerDecorations::NoCompositor:
        return "no Wayland compositor answered";
    case ServerDecorations::Offered:
        return "the Wayland compositor draws window frames";
    case ServerDecorations::NotOffered:
        break;
    }
    return nullptr;
}

}  // namespace

ServerDecorations ProbeServerDecorations()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return ServerDecorations::NoCompositor;
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered)
        return ServerDecorations::NoCompositor;
    return offered ? ServerDecorations::Offered : ServerDecorations::NotOffered;
}

// Logged as it is made: where Qt then cannot start, the program ends before
// Forget(), and the line is what a bug report needs most.
PlatformChoice::PlatformChoice(int argc, char** argv)
{
    if (const char* reason = LeftToQt(argc, argv)) {
        qCDebug(PlatformLog, "platform left to Qt: %s", reason);
        return;
    }
    // Wayland stays the way out where the X server does not answer.
    m_Chosen = setenv("QT_QPA_PLATFORM", "xcb;wayland", 1) == 0;
    qCDebug(PlatformLog,
            "platform xcb, else wayland: the Wayland compositor draws no window frames, and DISPLAY names an X "
            "server, whose window manager does");
}

void PlatformChoice::Forget() const
{
    if (m_Chosen)
        unsetenv("QT_QPA_PLATFORM");
    qCDebug(PlatformLog) << "Qt opened platform" << QGuiApplication::platformName();
}
