#include "screen_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

QRect ScreenExtents(const QWidget& widget, const QRect& logical)
{
    if (logical.isNull() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return logical;
    const QWidget& top = *widget.window();
    const QWindow* window = top.windowHandle();
    if (window == nullptr || window->handle() == nullptr)
        return logical;
    // From the window's place as the X server has it: a logical place is a
    // whole number, and at 200 % a window at an odd pixel has none.
    const QPoint origin = window->handle()->geometry().topLeft();
    const qreal scale = window->devicePixelRatio();
    const QPoint inWindow = logical.topLeft() - top.mapToGlobal(QPoint(0, 0));
    return {origin + inWindow * scale, logical.size() * scale};
}
