#include "desktop_platform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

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

// xdg_toplevel's requests by number, as the stable xdg-shell protocol
// numbers them; Qt owns the object and has made no wrapper public.
constexpr std::uint32_t SetMaxSizeRequest = 7;
constexpr std::uint32_t SetMinSizeRequest = 8;

void SendSizeRange(wl_proxy* toplevel, std::uint32_t request, QSize size)
{
    wl_proxy_marshal_flags(toplevel, request, nullptr, wl_proxy_get_version(toplevel), 0, size.width(),
                           size.height());
}

constexpr Qt::WindowStates FillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Keeps the controls where they were put, in the middle of a window the
// desktop made larger; answers a maximised or full-screen state by asking to
// be restored, and any other size by taking its own again.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget& window)
        : QObject(&window), m_Window(window), m_Size(window.size())
    {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                m_Places.emplace_back(child, child->pos());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_Window)
            return false;
        if (event->type() == QEvent::Resize) {
            const QSize spare = m_Window.size() - m_Size;
            const QPoint offset(spare.width() / 2, spare.height() / 2);
            for (const auto& [child, place] : m_Places) {
                if (child)
                    child->move(place + offset);
            }
            if (m_Window.size() != m_Size && !(m_Window.windowState() & FillingStates))
                Later([](QWidget& window, QSize size) { window.resize(size); });
        } else if (event->type() == QEvent::WindowStateChange && (m_Window.windowState() & FillingStates)) {
            Later([](QWidget& window, QSize) { window.setWindowState(window.windowState() & ~FillingStates); });
        }
        return false;
    }

private:
    // After the frame of the size the desktop asked for, which weston
    // insists on, not before it.
    template <typename Action>
    void Later(Action action)
    {
        QTimer::singleShot(0, &m_Window, [window = &m_Window, size = m_Size, action] { action(*window, size); });
    }

    QWidget& m_Window;
    const QSize m_Size;
    std::vector<std::pair<QPointer<QWidget>, QPoint>> m_Places;
};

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

PlatformChoice::PlatformChoice(int argc, char** argv)
{
    // WAYLAND_SOCKET is a connection handed over once: a probe would take it
    // from Qt.
    if (Set("QT_QPA_PLATFORM") || PlatformArgument(argc, argv) || Set("WAYLAND_SOCKET") || !Set("DISPLAY"))
        return;
    if (ProbeServerDecorations() != ServerDecorations::NotOffered)
        return;
    // Wayland stays the way out where the X server does not answer.
    m_Chosen = setenv("QT_QPA_PLATFORM", "xcb;wayland", 1) == 0;
}

void PlatformChoice::Forget() const
{
    if (m_Chosen)
        unsetenv("QT_QPA_PLATFORM");
}

void KeepFixedSize(QWidget& window)
{
    window.installEventFilter(new FixedSizeKeeper(window));
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QWindow* handle = window.windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (handle == nullptr || handle->handle() == nullptr || native == nullptr)
        return;
    auto* toplevel = static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", handle));
    if (toplevel == nullptr)
        return;
    // The size of the window with the title bar Qt draws, which is what the
    // compositor measures (Qt tells it the size without), in its units,
    // taken while the window still has its one size.
    const QPlatformWindow& platform = *handle->handle();
    const QMargins frame = platform.frameMargins();
    const QSize size = platform.geometry().size().grownBy(frame);
    // Qt holds a window to its size range even against a maximised
    // configure, and so would draw the frame that weston refuses. Lifted,
    // it also tells the compositor the window can be resized, which the
    // requests right after it take back before the next frame.
    handle->setMinimumSize(QSize(0, 0));
    handle->setMaximumSize(QSize(QWINDOWSIZE_MAX, QWINDOWSIZE_MAX));
    SendSizeRange(toplevel, SetMinSizeRequest, size);
    SendSizeRange(toplevel, SetMaxSizeRequest, size);
}
