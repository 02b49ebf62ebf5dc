#pragma once

#include "colour_scheme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

// A push button that takes only the keys that work a focused button: Space
// (or Select) clicks it, Escape lets go of a half-made press. QPushButton on
// its own also moves the focus with the arrow keys, and this window answers
// no keys but these and Tab. It paints as Qt's own push button does, with
// one addition in a dark or high-contrast scheme: the styles on hand (Fusion
// first) draw a key's outline in a shade darker than the window, which on a
// dark or black window all but vanishes, so there the key is outlined in a
// colour that stands out from it.
// Known to Qt by its own class name, so that the window's accessible
// interface for a key is asked before Qt's own for a push button.
class CalculatorKey : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // The outline's width for a window laid out at a zoom, one pixel at 1.
    void SetZoom(double zoom) { m_Line = std::max(1, qRound(zoom)); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (SchemeOf(palette()) == ColourScheme::Light)
            return;
        // Filled, not stroked: a pen's line lies half outside the key at a
        // scale of 2, leaving the style's dark edge outermost.
        const QColor edge = EdgeColour(palette());
        const QRect key = rect();
        QPainter painter(this);
        painter.fillRect(QRect(key.left(), key.top(), key.width(), m_Line), edge);
        painter.fillRect(QRect(key.left(), key.bottom() + 1 - m_Line, key.width(), m_Line), edge);
        painter.fillRect(QRect(key.left(), key.top(), m_Line, key.height()), edge);
        painter.fillRect(QRect(key.right() + 1 - m_Line, key.top(), m_Line, key.height()), edge);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Escape:
            QPushButton::keyPressEvent(event);
            break;
        default:
            event->ignore();
            break;
        }
    }

private:
    int m_Line = 1;
};
