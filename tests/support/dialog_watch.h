#pragma once

// Every dialog and popup menu a window test brings up passes through one
// watch. One the test said it would raise is handed to the test while it is
// up, then answered; any other is answered at once and written down. So a
// fault that raises a box, or a second one, fails its test in milliseconds
// instead of leaving a modal loop waiting for a user until ctest's time-out.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class DialogWatch : public QObject {
public:
    using Look = std::function<void(QWidget*)>;

    DialogWatch();
    ~DialogWatch() override;
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    // The next `count` dialogs or popups are the test's own; `look` sees
    // each one while it is up, before the watch answers it.
    void Expect(int count, Look look = {});

    // How many of the expected ones came and were answered.
    int Answered() const { return m_Answered; }

    // One line for each dialog or popup no test asked for.
    const QStringList& Unexpected() const { return m_Unexpected; }

    // Between two tests: nothing expected, nothing seen.
    void Reset();

    static QString Describe(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_Expected = 0;
    Look m_Look;
    int m_Answered = 0;
    QStringList m_Unexpected;
};
