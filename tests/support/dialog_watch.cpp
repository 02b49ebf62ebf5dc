#include "dialog_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <utility>

namespace {

bool IsWatched(const QWidget* window)
{
    return window->isWindow() && (qobject_cast<const QDialog*>(window) || window->windowType() == Qt::Popup);
}

// The way a user would: a box's only button, else whatever closes it.
void Answer(QWidget* window)
{
    if (!window->isVisible())
        return;
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog) {
        window->close();
        return;
    }
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box && box->buttons().size() == 1)
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    if (dialog->isVisible())
        dialog->reject();
    if (dialog->isVisible())
        dialog->done(QDialog::Rejected);
}

}  // namespace

DialogWatch::DialogWatch() { qApp->installEventFilter(this); }

DialogWatch::~DialogWatch() { qApp->removeEventFilter(this); }

void DialogWatch::Expect(int count, Look look)
{
    m_Expected = count;
    m_Look = std::move(look);
}

void DialogWatch::Reset()
{
    m_Expected = 0;
    m_Look = {};
    m_Answered = 0;
    m_Unexpected.clear();
}

QString DialogWatch::Describe(const QWidget* window)
{
    QString text = QString::fromLatin1(window->metaObject()->className()) + " \"" + window->windowTitle() + '"';
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        text += ": \"" + box->text() + '"';
    return text;
}

bool DialogWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!IsWatched(window))
        return false;

    const bool expected = m_Expected > 0;
    Look look;
    if (expected) {
        --m_Expected;
        look = m_Look;
    } else {
        m_Unexpected << Describe(window);
        // A box that keeps coming back would keep the test busy for ever,
        // one answer at a time.
        if (m_Unexpected.size() > 100)
            qFatal("more than 100 unexpected dialogs, the last %s", qPrintable(m_Unexpected.last()));
    }
    // Answered from inside its own event loop, where a user's click would
    // come from.
    QTimer::singleShot(0, window, [this, window, expected, look] {
        if (look)
            look(window);
        if (expected)
            ++m_Answered;
        Answer(window);
    });
    return false;
}
