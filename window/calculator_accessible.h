#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class NumberWords;
class QWidget;
enum class Heard : std::uint8_t;

// What a screen reader is told about the window beyond what Qt's own
// widgets tell it: the keypad panel is a grouping inside the window, and a
// result is announced once, when a key finishes it.

// Gives the keypad panel, the readout and its announcement their own
// accessible interfaces. Must run before the first of them is made; later
// calls do nothing.
void InstallCalculatorAccessibility();

// What a screen reader is given to speak of the readout after a key, in
// the listener's language, so that the number heard is the number shown.
// The whole part, and an exponent, are said in the form `words` gives the
// language (words where the voice would misread the digits). The separator
// is said as a word, the word for the separator in use ("12 point 5", "12
// comma 5"): a speech server's symbol processing splits "12,5" into "12"
// and ",5", and a synthesizer says nothing at all for "٫". The fraction's
// digits are said one by one, as a synthesizer says them after a point
// ("0.333" is "zero point three three three", not "zero point three
// hundred and thirty-three"). The separator that ends a number still being
// typed ("78.") shows only that no fraction has been typed yet, and is left
// out, except for the decimal key's own answer, which would otherwise sound
// like no key at all: "78 point". A sign is said as a word, and the
// exponent form as a power of ten: "1E-05" is "1 times ten to the power of
// minus 5", not a letter "E". Anything else is the readout as it stands.
// What the readout shows, its accessible name and so a braille display's
// line and a review of the window, stays the exact text, digits and
// separator; only this spoken text carries the words.
QString SpokenReadout(const QString& readout, const QString& separator, Heard heard, const NumberWords& words);

// The separator as a word in a spoken number: "point", "comma", or, for any
// other separator, what it is, "decimal separator". In the user's language.
QString SeparatorWord(const QString& separator);

// The decimal key's spoken name for the separator it types: "decimal comma"
// where it types a comma; `pointName` where a full stop; for any other,
// "decimal separator".
QString DecimalKeyName(const QString& separator, const QString& pointName);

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
