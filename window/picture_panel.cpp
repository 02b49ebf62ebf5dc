#include "picture_panel.h"

#include "colour_scheme.h"
#include "png_image.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

PicturePanel::PicturePanel(QWidget* parent)
    : QFrame(parent)
{
    // WinPanel is the classic two-pixel bevel, the same at every style.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PicturePanel::paintEvent(QPaintEvent* event)
{
    // Read at every paint: Qt repaints every widget when the palette
    // changes, so a scheme changed while the program runs is followed too.
    if (SchemeOf(palette()) == ColourScheme::Light) {
        PaintPicture();
        // A key drawn again repaints the panel behind it, well inside the
        // border; drawing the bevel there, only to clip it all away, cost
        // more than the picture itself.
        if (!contentsRect().contains(event->rect()))
            QFrame::paintEvent(event);
        return;
    }
    // The light picture would glare in a dark scheme and stand behind the
    // keys' outlines in a high-contrast one: the window's own colour shows
    // instead. The style's bevel comes from shades of the window's colour,
    // which on a dark one are hardly told apart from it; this one keeps the
    // sunken look, its shadowed side in the edge colour, its lit side
    // brighter still.
    if (contentsRect().contains(event->rect()))
        return;
    const QColor edge = EdgeColour(palette());
    const QColor lit = Mixed(edge, palette().color(QPalette::WindowText), 0.5);
    QPalette bevel = palette();
    bevel.setColor(QPalette::Dark, edge);
    bevel.setColor(QPalette::Shadow, edge);
    bevel.setColor(QPalette::Light, lit);
    bevel.setColor(QPalette::Midlight, lit);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), bevel, true);
}

void PicturePanel::PaintPicture()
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
    QPainter painter(this);
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), m_Picture);
}
