#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

// A push button that takes only the keys that work a focused button: Space
// (or Select) clicks it, Escape lets go of a half-made press. QPushButton on
// its own also moves the focus with the arrow keys, and this window answers
// no keys but these and Tab.
//
// It also draws its release together with what the click changes.
// QAbstractButton repaints and flushes a released button to the screen
// before it emits clicked, so the new readout would follow in a frame of
// its own. Here the button's paint is held back from the release until
// released is emitted, right before clicked; its repaint then joins the
// readout's in the next frame. By the time clicked runs, and may open the
// warning box, the button paints again as usual.
class CalculatorKey : public QPushButton {
public:
    explicit CalculatorKey(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent)
    {
        connect(this, &QAbstractButton::released, this, &CalculatorKey::PaintAgain);
    }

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

    void keyReleaseEvent(QKeyEvent* event) override
    {
        const bool clicks = isDown() && !event->isAutoRepeat()
                            && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select);
        HoldPaint(clicks);
        QPushButton::keyReleaseEvent(event);
        PaintAgain();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool clicks = event->button() == Qt::LeftButton && isDown()
                            && hitButton(event->position().toPoint());
        HoldPaint(clicks);
        QPushButton::mouseReleaseEvent(event);
        PaintAgain();
    }

private:
    void HoldPaint(bool clicks)
    {
        if (clicks)
            setUpdatesEnabled(false);
    }

    // Schedules the paint that was held back, for the next frame.
    void PaintAgain()
    {
        if (!updatesEnabled())
            setUpdatesEnabled(true);
    }
};
