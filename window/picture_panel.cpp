#include "picture_panel.h"

#include "png_image.h"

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
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        painter.drawPixmap(inside.topLeft(), m_Picture);
    }
    QFrame::paintEvent(event);
}
