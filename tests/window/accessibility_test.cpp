// What a screen reader is told about the window, read through Qt's own
// accessibility layer: the tree it walks, the roles and names it speaks, and
// the events it is sent. Orca itself hears the same in screen_reader_orca.sh;
// these are the facts that test rests on, checked without a screen reader.

#include "calculator.h"
#include "dialog_watch.h"
#include "window_controls.h"
#include "offscreen_default.h"
#include "calculator_accessible.h"
#include "spoken_number.h"
#include "control_table.h"
#include "keys.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name of the key with this caption.
QString KeyName(const QString& caption)
{
    return ToQString(test_keys::KeyWithCaption(caption.toStdString()).ObjectName);
}

// Every accessibility event Qt sends while a test runs, as the bridge to a
// screen reader would get it. Qt calls an installed handler whether or not
// a screen reader is listening, once accessibility is switched on.
struct SentEvent {
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;  // at the moment it was sent, as a reader asking back would hear it
};
QList<SentEvent> Sent;

void RecordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    Sent.append({event->type(), face ? face->role() : QAccessible::NoRole,
                 face ? face->text(QAccessible::Name) : QString()});
}

// The results a reader was told, in order: the names of the notifications
// shown.
QStringList Announced()
{
    QStringList texts;
    for (const SentEvent& event : Sent) {
        if (event.Type == QAccessible::ObjectShow && event.Role == QAccessible::Notification)
            texts << event.Name;
    }
    return texts;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private:
    std::unique_ptr<Calculator> m_Window;
    QAccessible::UpdateHandler m_QtHandler = nullptr;
    DialogWatch m_Dialogs;

    [[nodiscard]] bool Open(const std::string& separator = ".") { return OpenCalculator(m_Window, separator); }

    QPushButton* Key(const QString& objectName) const { return FindKey(*m_Window, objectName); }

    QAccessibleInterface* Face(QObject* object) const { return QAccessible::queryAccessibleInterface(object); }
    QAccessibleInterface* ReadoutFace() const { return Face(FindReadout(*m_Window)); }

    // Clicks the keys; a warning box that comes up is answered with its OK
    // button, as a user would.
    void Press(const QString& captions)
    {
        m_Dialogs.Expect(std::numeric_limits<int>::max());
        for (const QString& caption : captions.split(' ', Qt::SkipEmptyParts))
            QTest::mouseClick(Key(KeyName(caption)), Qt::LeftButton);
        m_Dialogs.Reset();
    }

private Q_SLOTS:
    // Qt sends no event at all until a screen reader switches its
    // accessibility on, which on the offscreen platform none does; this is
    // the switch the AT-SPI bridge pulls when one starts.
    void initTestCase()
    {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
    }

    void init()
    {
        Sent.clear();
        m_QtHandler = QAccessible::installUpdateHandler(RecordEvent);
    }

    void cleanup()
    {
        const QStringList unexpected = m_Dialogs.Unexpected();
        m_Dialogs.Reset();
        m_Window.reset();
        QAccessible::installUpdateHandler(m_QtHandler);
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialogs: " + unexpected.join("; ")));
    }

    // Qt exposes a plain QFrame with the role of a top-level window, and a
    // reader drops the focus changes inside a window that is not active.
    void keypadIsAGroupingInsideTheWindow()
    {
        QVERIFY(Open());
        QAccessibleInterface* window = Face(m_Window.get());
        QAccessibleInterface* panel = Face(m_Window->findChild<QFrame*>("Picture1"));
        QVERIFY(window && panel);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Quillomar     Bravelt");
        QVERIFY(window->state().active);
        QCOMPARE(panel->role(), QAccessible::Grouping);
        QCOMPARE(panel->text(QAccessible::Name), "keypad");
        QCOMPARE(panel->parent()->object(), m_Window.get());
        QVERIFY(window->indexOfChild(panel) >= 0);

        for (const char* onPanel : {"Number0", "Number3", "Number7", "Decimal"}) {
            QAccessibleInterface* key = Face(Key(onPanel));
            QCOMPARE(key->parent()->object(), panel->object());
            QCOMPARE(panel->child(panel->indexOfChild(key)), key);
        }
        QCOMPARE(Face(Key("Operator1"))->parent()->object(), m_Window.get());
    }

    // What a reader says for each key, and that it says it for no other.
    void everyKeyIsAFocusablePushButtonWithItsName_data()
    {
        QTest::addColumn<QString>("key");  // object name
        QTest::addColumn<QString>("name");

        for (const test_keys::Control& key : test_keys::Keys)
            QTest::newRow(std::string(key.Caption).c_str()) << ToQString(key.ObjectName) << ToQString(key.Accessible);
    }

    void everyKeyIsAFocusablePushButtonWithItsName()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QVERIFY(Open());
        QAccessibleInterface* face = Face(Key(key));
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::PushButton);
        QCOMPARE(face->text(QAccessible::Name), name);
        QVERIFY(face->state().focusable);
        QVERIFY(!face->state().invisible);
        // Two keys that sound alike cannot be told apart by ear.
        QStringList alike;
        for (QPushButton* other : m_Window->findChildren<QPushButton*>()) {
            if (other->objectName() != key && Face(other)->text(QAccessible::Name) == name)
                alike << other->objectName();
        }
        QCOMPARE(alike, QStringList());
    }

    // A reader's or a switch user's "press" works a key as a click does, and
    // a key held down is told to be pressed, as Qt's own push button tells it.
    void keyIsPressedByItsActionAndHeldDown()
    {
        QVERIFY(Open());
        QPushButton* seven = Key("Number7");
        QAccessibleActionInterface* actions = Face(seven)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(FindReadout(*m_Window)->text(), "7.");

        QVERIFY(!Face(seven)->state().pressed);
        seven->setDown(true);
        QVERIFY(Face(seven)->state().pressed);
        seven->setDown(false);
    }

    // The readout is where a reader's status-bar command and its review of
    // the window look for the number, and the notification inside it is
    // what the reader speaks a result from.
    void readoutHoldsTheNotification()
    {
        QVERIFY(Open(","));
        QAccessibleInterface* readout = ReadoutFace();
        QCOMPARE(readout->role(), QAccessible::StatusBar);
        QCOMPARE(readout->text(QAccessible::Name), "0,");
        QCOMPARE(readout->text(QAccessible::Description), "readout");
        QVERIFY(!readout->state().focusable);

        QCOMPARE(readout->childCount(), 1);
        QAccessibleInterface* notification = readout->child(0);
        QVERIFY(notification);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->parent(), readout);
        QCOMPARE(readout->indexOfChild(notification), 0);
        QCOMPARE(notification->childCount(), 0);
        // Not on screen, so a review of the window finds the number once.
        QVERIFY(notification->state().invisible);
        QCOMPARE(notification->window(), m_Window->windowHandle());

        // The name is the whole number, however much of it the label shows.
        Press(QString("6 ").repeated(40) + ". 5");
        QCOMPARE(readout->text(QAccessible::Name), QString(40, '6') + ",5");
        // What it speaks says the separator as a word, and the long number
        // in groups; the name keeps the
        // digits for a braille display and a review of the window.
        Press("+");
        QCOMPARE(notification->text(QAccessible::Name), "6" + QString(" 666").repeated(13) + " comma 5");
        QCOMPARE(readout->text(QAccessible::Name), QString(40, '6') + ",5");
    }

    // Every key is answered with the readout it leaves, from the keyboard
    // as from the mouse, the separator said as a word; the decimal point
    // key with its separator kept.
    void resultsAreAnnounced_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("announced");

        QTest::newRow("1 + 2 =") << "." << "1 + 2 =" << QStringList{"1", "1", "2", "3"};
        QTest::newRow("digits and the point") << "." << "1 2 . 5 0" << QStringList{"1", "12", "12 point", "12 point 5", "12 point 5 0"};
        QTest::newRow("the point again") << "." << "7 . ." << QStringList{"7", "7 point", "7 point"};
        QTest::newRow("clearing keys") << "." << "4 CE 5 C" << QStringList{"4", "0", "5", "0"};
        QTest::newRow("a fraction") << "." << "7 8 . 5 +" << QStringList{"7", "78", "78 point", "78 point 5", "78 point 5"};
        QTest::newRow("a comma") << "," << "7 8 . 5 +" << QStringList{"7", "78", "78 comma", "78 comma 5", "78 comma 5"};
        QTest::newRow("arabic separator") << "\u066B" << "1 . 5 X 3 ="
                                          << QStringList{"1", "1 decimal separator", "1 decimal separator 5", "1 decimal separator 5", "3",
                                                          "4 decimal separator 5"};
        QTest::newRow("every operator") << "." << "8 / 2 X 3 - 1 ="
                                        << QStringList{"8", "8", "2", "4", "3", "12", "1", "11"};
        QTest::newRow("the same result again") << "." << "5 + X =" << QStringList{"5", "5", "5", "5"};
        QTest::newRow("percent") << "." << "5 0 %" << QStringList{"5", "50", "0 point 5"};
        QTest::newRow("a sign") << "." << "- 5 +" << QStringList{"minus 0", "minus 5", "minus 5"};
        QTest::newRow("a lone minus") << "." << "5 + -" << QStringList{"5", "5", "-"};
        QTest::newRow("exponent") << "." << "1 / 1 0 0 =" << QStringList{"1", "1", "1", "10", "100", "0 point 0 1"};
        QTest::newRow("after the warning") << "." << "9 / 0 =" << QStringList{"9", "9", "0", "9"};
    }

    void resultsAreAnnounced()
    {
        QFETCH(QString, separator);
        QFETCH(QString, keys);
        QFETCH(QStringList, announced);

        QVERIFY(Open(separator.toStdString()));
        Sent.clear();
        Press(keys);
        QCOMPARE(Announced(), announced);
    }

    // The number is the announcement's name and nothing else of it: a
    // reader that also asks for its description or value, or reads it as
    // text, would say the number twice.
    void announcementCarriesTheNumberOnlyAsItsName()
    {
        QVERIFY(Open());
        Press("4 2 +");
        QAccessibleInterface* notification = ReadoutFace()->child(0);
        QVERIFY(notification);
        QCOMPARE(notification->text(QAccessible::Name), "42");
        const std::pair<QAccessible::Text, const char*> others[] = {
            {QAccessible::Description, "description"}, {QAccessible::Value, "value"}, {QAccessible::Help, "help"},
            {QAccessible::Accelerator, "accelerator"}, {QAccessible::UserText, "user text"},
        };
        for (const auto& [other, what] : others)
            QVERIFY2(notification->text(other).isEmpty(),
                     qPrintable(QString("its %1 is \"%2\"").arg(what, notification->text(other))));
        QVERIFY(!notification->textInterface());
        QVERIFY(!notification->valueInterface());
    }

    // A key brings one announcement, and the readout's own name change, so
    // that a reader that keeps names asks again; no reader speaks that for a
    // label out of focus, which is why the announcement is needed.
    void aKeySendsTheNameChangeAndOneAnnouncement()
    {
        QVERIFY(Open());
        Sent.clear();
        Press("7");
        QList<QAccessible::Event> fromReadout;
        for (const SentEvent& event : Sent) {
            if (event.Role == QAccessible::StatusBar || event.Role == QAccessible::Notification)
                fromReadout << event.Type;
        }
        QCOMPARE(fromReadout, (QList<QAccessible::Event>{QAccessible::NameChanged, QAccessible::ObjectShow}));
    }

    // With no screen reader listening there is nobody to tell, and no
    // number is turned into the text a reader would be given.
    void nothingIsAnnouncedWithoutAScreenReader()
    {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(Open());
        platform->setActive(false);
        Press("1 2 . 5 + C");
        platform->setActive(true);
        QCOMPARE(Announced(), QStringList());
        QCOMPARE(m_Window->findChild<ResultAnnouncement*>()->Text(), QString());
        QCOMPARE(FindReadout(*m_Window)->text(), "0.");
    }

    // The decimal key is named for the separator it types, also when the
    // desktop's setting changes while the window is open.
    void decimalKeyIsNamedForItsSeparator_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("name");

        QTest::newRow("a full stop") << "." << "decimal point";
        QTest::newRow("a comma") << "," << "decimal comma";
        QTest::newRow("arabic separator") << "\u066B" << "decimal separator";
    }

    void decimalKeyIsNamedForItsSeparator()
    {
        QFETCH(QString, separator);
        QFETCH(QString, name);

        std::string setting = separator.toStdString();
        m_Window = std::make_unique<Calculator>([&setting] { return setting; });
        QAccessibleInterface* key = Face(Key("Decimal"));
        QCOMPARE(key->text(QAccessible::Name), name);

        setting = separator == "," ? "." : ",";
        Press("7");
        QCOMPARE(key->text(QAccessible::Name), setting == "," ? "decimal comma" : "decimal point");
        // A name given again would be a name change a reader may speak.
        Sent.clear();
        Press("8");
        for (const SentEvent& event : Sent)
            QVERIFY(event.Type != QAccessible::NameChanged || event.Role != QAccessible::PushButton);
    }

    void spokenReadout_data()
    {
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("decimalKey");  // the decimal key's own answer
        QTest::addColumn<QString>("spoken");

        QTest::newRow("a whole number being typed") << "78." << "." << false << "78";
        QTest::newRow("the point just typed") << "78." << "." << true << "78 point";
        QTest::newRow("a fraction") << "78.5" << "." << false << "78 point 5";
        QTest::newRow("fraction digits one by one") << "0.3333" << "." << false << "0 point 3 3 3 3";
        QTest::newRow("a comma") << "78,5" << "," << false << "78 comma 5";
        QTest::newRow("a typed comma") << "78," << "," << false << "78";
        QTest::newRow("the comma just typed") << "78," << "," << true << "78 comma";
        QTest::newRow("a full stop under a comma") << "78." << "," << false << "78.";
        QTest::newRow("a result") << "3" << "." << false << "3";
        QTest::newRow("negative zero") << "-0." << "." << false << "minus 0";
        QTest::newRow("a negative fraction") << "-2,5" << "," << false << "minus 2 comma 5";
        QTest::newRow("a lone minus") << "-" << "." << false << "-";
        QTest::newRow("exponent") << "1E+16" << "." << false << "1 times ten to the power of 16";
        QTest::newRow("exponent after a fraction") << "9,99E+257" << "," << false
                                                   << "9 comma 9 9 times ten to the power of 257";
        QTest::newRow("negative exponent") << "-1E-05" << "." << false << "minus 1 times ten to the power of minus 5";
        QTest::newRow("a long typed number in groups") << "12345678901234567" << "." << false
                                                       << "12 345 678 901 234 567";
        QTest::newRow("a group's leading zeros") << "1000000000000005.25" << "." << false
                                                 << "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5 point 2 5";
        QTest::newRow("arabic separator") << "7\u066B" << "\u066B" << false << "7";
        QTest::newRow("arabic fraction") << "7\u066B5" << "\u066B" << false << "7 decimal separator 5";
        QTest::newRow("a separator of two characters") << "7::25" << "::" << false << "7 decimal separator 2 5";
        QTest::newRow("a separator alone") << "." << "." << true << ".";
    }

    void spokenReadout()
    {
        QFETCH(QString, readout);
        QFETCH(QString, separator);
        QFETCH(bool, decimalKey);
        QFETCH(QString, spoken);

        const NumberWords english(QStringLiteral("en"));
        QCOMPARE(SpokenReadout(readout, separator, decimalKey ? Heard::ReadoutAsTyped : Heard::Readout, english), spoken);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
