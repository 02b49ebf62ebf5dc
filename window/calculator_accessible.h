#pragma once

#include <QObject>
#include <QString>

class QWidget;

// What a screen reader is told about the window beyond what Qt's own
// widgets tell it: the keypad panel is a grouping inside the window, and a
// result is announced once, when a key finishes it.

// Gives the keypad panel, the readout and its announcement their own
// accessible interfaces. Must run before the first of them is made; later
// calls do nothing.
void InstallCalculatorAccessibility();

// The readout as a screen reader should say it: the separator that ends a
// number still being typed ("78.") shows only that no fraction has been
// typed yet, and spoken it would be a stray "dot" or "comma"; everything
// else is the readout as it stands ("78.5", "78,5", "1E+16").
QString SpokenReadout(const QString& readout, const QString& separator);

// An invisible child of the readout with the role of a notification. A
// screen reader presents a notification when it is shown, with its name as
// the text; a changed name or text on the readout label itself goes
// unspoken while the label does not have the focus, which it never has.
class ResultAnnouncement : public QObject {
    Q_OBJECT

public:
    explicit ResultAnnouncement(QWidget* readout);

    void Announce(const QString& text);
    const QString& Text() const { return m_Text; }

private:
    QString m_Text;
};
