#include "calculator_accessible.h"

#include "calculator.h"
#include "calculator_key.h"
#include "control_table.h"
#include "picture_panel.h"
#include "readout_label.h"
#include "screen_extents.h"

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

QString SpokenReadout(const QString& readout, const QString& separator, Heard heard)
{
    const qsizetype at = separator.isEmpty() ? -1 : readout.indexOf(separator);
    // A readout of the separator alone has no number to say it in.
    if (at <= 0)
        return readout;
    const QStringView whole = QStringView(readout).first(at);
    const QStringView fraction = QStringView(readout).sliced(at + separator.size());
    if (fraction.isEmpty() && heard == Heard::Readout)
        return whole.toString();
    QString spoken = whole.toString() + QLatin1Char(' ') + SeparatorWord(separator);
    qsizetype digits = 0;
    for (; digits < fraction.size() && fraction[digits].isDigit(); ++digits)
        spoken += QLatin1Char(' ') + fraction[digits];
    if (digits < fraction.size()) {
        spoken += QLatin1Char(' ');
        spoken += fraction.sliced(digits);
    }
    return spoken;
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
