#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>

#include <array>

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
    // A click draws the key three times over, hovered, pressed and let go,
    // and the style lays its caption out anew each time. Each look is drawn
    // once into a picture of its own and then only copied; the window's
    // first frame, which shows each key once, is drawn as usual.
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_PaintedOnce) {
            m_PaintedOnce = true;
            QPushButton::paintEvent(event);
            return;
        }
        QStyleOptionButton option;
        initStyleOption(&option);
        const qreal ratio = devicePixelRatioF();
        Look* look = nullptr;
        for (Look& each : m_Looks) {
            if (!each.picture.isNull() && each.state == option.state && each.features == option.features
                && each.ratio == ratio && each.text == option.text)
                look = &each;
        }
        if (!look) {
            look = &m_Looks[m_NextLook];
            m_NextLook = (m_NextLook + 1) % m_Looks.size();
            *look = {option.state, option.features, ratio, option.text, QPixmap(size() * ratio)};
            look->picture.setDevicePixelRatio(ratio);
            look->picture.fill(Qt::transparent);
            QPainter painter(&look->picture);
            painter.setFont(font());
            painter.setPen(palette().color(foregroundRole()));
            painter.setLayoutDirection(layoutDirection());
            style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        }
        QPainter(this).drawPixmap(0, 0, look->picture);
    }

    void changeEvent(QEvent* event) override
    {
        QPushButton::changeEvent(event);
        Forget();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QPushButton::resizeEvent(event);
        Forget();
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
    struct Look {
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
        qreal ratio = 1;
        QString text;
        QPixmap picture;
    };

    void Forget() { m_Looks = {}; }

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

    // A clicked key goes through five looks: plain, hovered, pressed (and
    // focused), focused and hovered, focused.
    std::array<Look, 5> m_Looks{};
    std::size_t m_NextLook = 0;
    bool m_PaintedOnce = false;
};
