#include "fixed_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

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
// be restored, and any other size by taking its own again. The window may
// give itself a new fixed size (laid out again at a new desktop scale),
// having put its controls at their new places first: the keeper learns
// both at the resize that follows.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget& window)
        : QObject(&window), m_Window(window)
    {
        Learn();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_Window)
            return false;
        if (event->type() == QEvent::Resize) {
            if (m_Window.minimumSize() == m_Window.maximumSize() && m_Window.minimumSize() != m_Size)
                Learn();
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
    void Learn()
    {
        m_Size = m_Window.minimumSize() == m_Window.maximumSize() ? m_Window.minimumSize() : m_Window.size();
        m_Places.clear();
        for (QWidget* child : m_Window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                m_Places.emplace_back(child, child->pos());
        }
    }

    // After the frame of the size the desktop asked for, which weston
    // insists on, not before it.
    template <typename Action>
    void Later(Action action)
    {
        // The size as it is then: the window may have taken a new one meanwhile.
        QTimer::singleShot(0, this, [this, action] { action(m_Window, m_Size); });
    }

    QWidget& m_Window;
    QSize m_Size;
    std::vector<std::pair<QPointer<QWidget>, QPoint>> m_Places;
};

}  // namespace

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
