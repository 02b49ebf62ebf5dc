#pragma once

#include <QRect>

class QWidget;

// Where a control is on the screen as an assistive technology measures it:
// in the display's own pixels. Qt's accessible interfaces answer in the
// window's logical pixels, and Qt's AT-SPI bridge passes them on as they are,
// so at 200 % a magnifier or a tool that clicks a key was told half of every
// rectangle. On X11 the display's pixels are the X server's; `logical` is a
// rectangle in Qt's global logical coordinates, as QAccessibleWidget::rect()
// gives it. Elsewhere (Wayland, offscreen) it is returned as it is: Wayland
// gives a client no place on the screen to scale.
QRect ScreenExtents(const QWidget& widget, const QRect& logical);
