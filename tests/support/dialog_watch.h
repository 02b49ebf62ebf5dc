#pragma once

// Every dialog a window test brings up passes through one watch. A dialog
// the test said it would raise is handed to the test while it is up, then
// answered; any other is answered at once and written down. So a fault that
// raises a box, or a second one, fails its test in milliseconds instead of
// leaving a modal loop waiting for a user until ctest's time-out.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

class DialogWatch : public QObject {
public:
    using Look = std::function<void(QDialog*)>;

    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    // The next `count` dialogs are the test's own; `look` sees each one
    // while it is up, before the watch answers it.
    void Expect(int count, Look look = {})
    {
        m_Expected = count;
        m_Look = std::move(look);
    }

    // How many of the expected dialogs came and were answered.
    int Answered() const { return m_Answered; }

    // One line for each dialog no test asked for.
    const QStringList& Unexpected() const { return m_Unexpected; }

    // Between two tests: nothing expected, nothing seen.
    void Reset()
    {
        m_Expected = 0;
        m_Look = {};
        m_Answered = 0;
        m_Unexpected.clear();
    }

    static QString Describe(const QDialog* dialog)
    {
        QString text = QString::fromLatin1(dialog->metaObject()->className()) + " \"" + dialog->windowTitle() + '"';
        if (const auto* box = qobject_cast<const QMessageBox*>(dialog))
            text += ": \"" + box->text() + '"';
        return text;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;

        const bool expected = m_Expected > 0;
        Look look;
        if (expected) {
            --m_Expected;
            look = m_Look;
        } else {
            m_Unexpected << Describe(dialog);
            // A box that keeps coming back would keep the test busy for
            // ever, one answer at a time.
            if (m_Unexpected.size() > 100)
                qFatal("more than 100 unexpected dialogs, the last %s", qPrintable(m_Unexpected.last()));
        }
        // Answered from inside its own event loop, where a user's click
        // would come from.
        QTimer::singleShot(0, dialog, [this, dialog, expected, look] {
            if (look)
                look(dialog);
            if (expected)
                ++m_Answered;
            Answer(dialog);
        });
        return false;
    }

private:
    static void Answer(QDialog* dialog)
    {
        if (!dialog->isVisible())
            return;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box && box->buttons().size() == 1)
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }

    int m_Expected = 0;
    Look m_Look;
    int m_Answered = 0;
    QStringList m_Unexpected;
};
