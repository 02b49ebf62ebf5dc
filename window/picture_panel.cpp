#include "picture_panel.h"

#include "png_image.h"

#include <QPaintEvent>
#include <QPainter>

PicturePanel::PicturePanel(QWidget* parent)
    : QFrame(parent)
{
    // WinPanel is the classic two-pixel bevel, the same at every style.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PicturePanel::paintEvent(QPaintEvent* event)
{
    // Above 100 % the double-size rendering stays sharp; Qt scales it down
    // to the picture's 200 by 200 device-independent pixels.
    const qreal ratio = devicePixelRatioF() > 1 ? 2 : 1;
    if (m_Picture.isNull() || m_Picture.devicePixelRatio() != ratio) {
        m_Picture = QPixmap::fromImage(
            ReadPng(ratio > 1 ? QStringLiteral(":/keypad-backdrop@2x.png") : QStringLiteral(":/keypad-backdrop.png")));
        m_Picture.setDevicePixelRatio(ratio);
    }
    const QRect inside = contentsRect();
    {
        QPainter painter(this);
        painter.setClipRect(inside);
        painter.drawPixmap(inside.topLeft(), m_Picture);
    }
    // A key drawn again repaints the panel behind it, well inside the
    // border; drawing the bevel there, only to clip it all away, cost more
    // than the picture itself.
    if (!inside.contains(event->rect()))
        QFrame::paintEvent(event);
}
