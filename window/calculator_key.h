#pragma once

#include <QKeyEvent>
#include <QPushButton>

// A push button that takes only the keys that work a focused button: Space
// (or Select) clicks it, Escape lets go of a half-made press. QPushButton on
// its own also moves the focus with the arrow keys, and this window answers
// no keys but these and Tab. It paints as Qt's own push button does.
// Known to Qt by its own class name, so that the window's accessible
// interface for a key is asked before Qt's own for a push button.
class CalculatorKey : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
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
