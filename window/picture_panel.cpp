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

void PicturePanel::SetZoom(double zoom)
{
    m_Zoom = zoom;
    // WinPanel's border is two pixels whatever the line width, and QFrame
    // keeps its contents inside it by its margins: widened to the zoomed
    // border, which PaintBevel draws.
    const int border = qRound(frameWidth() * zoom);
    setContentsMargins(border, border, border, border);
    m_Picture = QPixmap();
    update();
}

void PicturePanel::PaintBevel(const QPalette& bevel)
{
    QPainter painter(this);
    painter.scale(m_Zoom, m_Zoom);
    qDrawWinPanel(&painter, QRectF(QPointF(), QSizeF(size()) / m_Zoom).toRect(), bevel, true);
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
        if (!contentsRect().contains(event->rect())) {
            if (m_Zoom == 1)
                QFrame::paintEvent(event);
            else
                PaintBevel(palette());
        }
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
    PaintBevel(bevel);
}

void PicturePanel::PaintPicture()
{
    // Above 100 % the double-size rendering stays sharp; Qt scales it down
    // to the picture's 200 by 200 device-independent pixels.
    // At a zoom, by the scale the window is drawn at in all, and drawn
    // that many times larger.
    const qreal ratio = devicePixelRatioF() * m_Zoom > 1 ? 2 : 1;
    if (m_Picture.isNull() || m_Picture.devicePixelRatio() != ratio / m_Zoom) {
        m_Picture = QPixmap::fromImage(
            ReadPng(ratio > 1 ? QStringLiteral(":/keypad-backdrop@2x.png") : QStringLiteral(":/keypad-backdrop.png")));
        m_Picture.setDevicePixelRatio(ratio / m_Zoom);
    }
    const QRect inside = contentsRect();
    QPainter painter(this);
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), m_Picture);
}
