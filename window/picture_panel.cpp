#include "picture_panel.h"

#include <QPainter>

namespace {
constexpr QSize PictureSize(200, 200);
}

PicturePanel::PicturePanel(QWidget* parent)
    : QFrame(parent)
{
    // WinPanel is the classic two-pixel bevel, the same at every style.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_Picture.addFile(QStringLiteral(":/keypad-backdrop.png"), PictureSize);
    m_Picture.addFile(QStringLiteral(":/keypad-backdrop@2x.png"), PictureSize * 2);
}

void PicturePanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        painter.drawPixmap(inside.topLeft(), m_Picture.pixmap(PictureSize, devicePixelRatioF()));
    }
    QFrame::paintEvent(event);
}
