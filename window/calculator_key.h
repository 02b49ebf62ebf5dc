#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

// A push button that takes only the keys that work a focused button: Space
// (or Select) clicks it, Escape lets go of a half-made press. QPushButton on
// its own also moves the focus with the arrow keys, and this window answers
// no keys but these and Tab.
//
// A click gives the key the focus when it lands, not when the button goes
// down: a screen reader hears of the press at the same moment as the window
// and says nothing of a key that already has the focus by the time it looks,
// so a key focused on the press would be clicked unheard.
class CalculatorKey : public QPushButton {
public:
    CalculatorKey(const QString& caption, QWidget* parent)
        : QPushButton(caption, parent)
    {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint()))
            setFocus(Qt::MouseFocusReason);
        QPushButton::mouseReleaseEvent(event);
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
};
