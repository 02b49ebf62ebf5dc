#include "calculator_accessible.h"

#include "calculator.h"
#include "calculator_key.h"
#include "control_table.h"
#include "picture_panel.h"
#include "readout_label.h"
#include "screen_extents.h"
#include "spoken_number.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringView>
#include <QWidget>

namespace {

// The readout as Qt's label would show it (its name is the whole readout,
// kept by the label), with the announcement as its one extra child, so
// that the announcement's place in the tree reads back from both ends.
class ReadoutAccessible : public QAccessibleWidget {
public:
    explicit ReadoutAccessible(QWidget* readout)
        : QAccessibleWidget(readout, QAccessible::StatusBar)
    {
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (Announcement() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        if (ResultAnnouncement* announcement = Announcement(); announcement && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(announcement);
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (ResultAnnouncement* announcement = Announcement(); announcement && child && child->object() == announcement)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    ResultAnnouncement* Announcement() const
    {
        return widget()->findChild<ResultAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

class AnnouncementAccessible : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(ResultAnnouncement* announcement)
        : QAccessibleObject(announcement)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override
    {
        QAccessibleInterface* readout = parent();
        return readout ? readout->window() : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<ResultAnnouncement*>(object())->Text() : QString();
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    // Never on screen: a reader that reviews the window finds the number in
    // the readout itself, not twice.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
};

// An interface that tells where its control is in the display's pixels,
// whatever the scale (screen_extents.h).
template <typename Interface>
class OnScreen : public Interface {
public:
    using Interface::Interface;

    QRect rect() const override { return ScreenExtents(*this->widget(), Interface::rect()); }
};

// A key as Qt's own push button tells it: pressed while held down, pressed
// by its action as by a click. Qt's own interface for it is not public, and
// so cannot be told its place on the screen.
class KeyAccessible : public QAccessibleWidget {
public:
    explicit KeyAccessible(CalculatorKey* key)
        : QAccessibleWidget(key, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Key().accessibleName().isEmpty())
            return Key().text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Key().isDown();
        return state;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Key().isEnabled())
            Key().animateClick();
    }

private:
    CalculatorKey& Key() const { return *static_cast<CalculatorKey*>(widget()); }
};

QAccessibleInterface* CalculatorAccessibleFactory(const QString&, QObject* object)
{
    // Qt's widgets answer to the class name of the nearest Qt class: the
    // window, a plain QWidget, becomes a filler, and the panel, a QFrame, a
    // frame, the role of a top-level window. Orca then takes the panel for
    // the window the keys are in, finds it never active, and drops the
    // focus changes of the keys on it. These answer to the object itself,
    // before Qt's own factory is asked. Each tells where it is on the
    // screen in the display's pixels, which Qt's own do not.
    if (auto* calculator = dynamic_cast<Calculator*>(object))
        return new OnScreen<QAccessibleWidget>(calculator, QAccessible::Window);
    if (auto* panel = dynamic_cast<PicturePanel*>(object))
        return new OnScreen<QAccessibleWidget>(panel, QAccessible::Grouping);
    if (auto* readout = dynamic_cast<ReadoutLabel*>(object))
        return new OnScreen<ReadoutAccessible>(readout);
    if (auto* key = dynamic_cast<CalculatorKey*>(object))
        return new OnScreen<KeyAccessible>(key);
    if (auto* announcement = qobject_cast<ResultAnnouncement*>(object))
        return new AnnouncementAccessible(announcement);
    return nullptr;
}

}  // namespace

void InstallCalculatorAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(CalculatorAccessibleFactory);
        return true;
    }();
}

QString SeparatorWord(const QString& separator)
{
    if (separator == QLatin1String("."))
        //: Spoken by a screen reader in place of a full stop that separates a number's whole part from
        //: its fraction, after each key: "12 point 5". One word as a listener says it in a number, not a
        //: punctuation mark's name.
        return QCoreApplication::translate("Calculator", "point");
    if (separator == QLatin1String(","))
        //: Spoken by a screen reader in place of a comma that separates a number's whole part from its
        //: fraction, after each key: "12 comma 5". One word as a listener says it in a number.
        return QCoreApplication::translate("Calculator", "comma");
    //: Spoken by a screen reader in place of any other decimal separator, such as the Arabic one,
    //: "٫", after each key: "12 decimal separator 5". As short as the language allows.
    return QCoreApplication::translate("Calculator", "decimal separator", "in a number");
}

QString DecimalKeyName(const QString& separator, const QString& pointName)
{
    if (separator == QLatin1String("."))
        return pointName;
    if (separator == QLatin1String(","))
        //: Spoken by a screen reader as the name of the key that types the decimal separator, where
        //: the user's numbers have a decimal comma ("12,5"); "decimal point" where they have a full stop.
        return QCoreApplication::translate("Calculator", "decimal comma");
    //: Spoken by a screen reader as the name of the key that types the decimal separator, where the
    //: user's numbers have neither a full stop nor a comma, such as the Arabic "٫".
    return QCoreApplication::translate("Calculator", "decimal separator", "the key");
}

QString SpokenReadout(const QString& readout, const QString& separator, Heard heard, const NumberWords& words)
{
    // The readout's parts: a sign, the whole part, the separator and the
    // fraction, and the exponent with its sign. Anything else, a separator
    // alone or another desktop's separator in a number being typed, is
    // given as it stands.
    QStringView rest(readout);
    const auto digitsAtStart = [&rest] {
        qsizetype count = 0;
        while (count < rest.size() && rest[count] >= QLatin1Char('0') && rest[count] <= QLatin1Char('9'))
            ++count;
        const QStringView digits = rest.first(count);
        rest = rest.sliced(count);
        return digits;
    };
    const bool negative = rest.startsWith(QLatin1Char('-'));
    if (negative)
        rest = rest.sliced(1);
    const QStringView whole = digitsAtStart();
    if (whole.isEmpty())
        return readout;
    const bool separated = !separator.isEmpty() && rest.startsWith(separator);
    QStringView fraction;
    if (separated) {
        rest = rest.sliced(separator.size());
        fraction = digitsAtStart();
    }
    QStringView exponent;
    bool exponentNegative = false;
    if (rest.startsWith(QLatin1Char('E')) && rest.size() > 2
        && (rest[1] == QLatin1Char('+') || rest[1] == QLatin1Char('-'))) {
        exponentNegative = rest[1] == QLatin1Char('-');
        rest = rest.sliced(2);
        exponent = digitsAtStart();
        if (exponent.isEmpty())
            return readout;
    }
    if (!rest.isEmpty())
        return readout;

    const auto withSign = [](bool minus, const QString& number) {
        //: Spoken by a screen reader for a negative number, %1 being the number: "minus 5", "minus 2 point
        //: 5". Also the sign of a negative power of ten: "1 times ten to the power of minus 5".
        return minus ? QCoreApplication::translate("SpokenNumber", "minus %1").arg(number) : number;
    };
    QString spoken = words.Whole(whole);
    if (separated && (!fraction.isEmpty() || heard == Heard::ReadoutAsTyped)) {
        spoken += QLatin1Char(' ');
        spoken += SeparatorWord(separator);
        spoken.reserve(spoken.size() + 2 * fraction.size());
        for (QChar digit : fraction) {
            spoken += QLatin1Char(' ');
            spoken += digit;
        }
    }
    if (!exponent.isNull())
        //: Spoken by a screen reader for a number the readout shows with an exponent, "9.99E+21": %1 is
        //: the number before the "E", as "9 point 9 9", %2 the power of ten, as "21" or "minus 5". Say it as
        //: a listener of the language says a power of ten.
        spoken = QCoreApplication::translate("SpokenNumber", "%1 times ten to the power of %2")
                     .arg(spoken, withSign(exponentNegative, words.Whole(exponent)));
    return withSign(negative, spoken);
}

ResultAnnouncement::ResultAnnouncement(QWidget* readout)
    : QObject(readout)
{
    setObjectName(QStringLiteral("ResultAnnouncement"));
}

void ResultAnnouncement::Announce(const QString& text)
{
    m_Text = text;
    // Sent every time, also for the same text again: each key that finishes
    // a number is answered with its result.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
