// What a screen reader is told after a key is the number the readout shows,
// in the separator that key read. The desktop's setting can change at any
// moment, also between the engine's reading and the announcement of the same
// key; the source here plays that out by giving, after its first answer in a
// key, another separator until the test sets the next one. Anything that asks
// it twice for one key then shows or speaks the second answer.

#include "calculator.h"
#include "dialog_watch.h"
#include "keys.h"
#include "offscreen_default.h"
#include "readout_label.h"
#include "window_controls.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <string>

namespace {

// The names of the notifications shown while a key was handled.
QStringList Announced;

void RecordAnnouncement(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && face && face->role() == QAccessible::Notification)
        Announced << face->text(QAccessible::Name);
}

QString KeyName(const QString& caption)
{
    const std::string_view name = test_keys::KeyWithCaption(caption.toStdString()).ObjectName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

class SpokenReadoutTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private:
    std::unique_ptr<Calculator> m_Window;
    DialogWatch m_Dialogs;
    QAccessible::UpdateHandler m_QtHandler = nullptr;
    // The desktop's setting, and whether it changes once it has been read.
    std::string m_Setting;
    bool m_ChangesOnceRead = false;

    std::string AskDesktop()
    {
        const std::string answer = m_Setting;
        if (m_ChangesOnceRead)
            m_Setting = answer == "." ? "," : ".";
        return answer;
    }

private Q_SLOTS:
    // Qt sends no accessibility event until a screen reader switches it on,
    // which none does on the offscreen platform; this is the switch the
    // AT-SPI bridge pulls.
    void initTestCase()
    {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        m_QtHandler = QAccessible::installUpdateHandler(RecordAnnouncement);
    }

    void cleanupTestCase() { QAccessible::installUpdateHandler(m_QtHandler); }

    void cleanup()
    {
        m_Window.reset();
        const QStringList unexpected = m_Dialogs.Unexpected();
        m_Dialogs.Reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join("; ")));
    }

    // Each key gives the readout it shows and what is spoken for it. The desktop's separator starts as `separator`; "<,>"
    // sets it to "," before the next key.
    void spokenAsShown_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<int>("warnings");

        QTest::newRow("a comma") << "," << "7 8 +" << QStringList{"7,", "78,", "78,"} << QStringList{"7", "78", "78"} << 0;
        QTest::newRow("a full stop") << "." << "7 8 +" << QStringList{"7.", "78.", "78."} << QStringList{"7", "78", "78"} << 0;
        QTest::newRow("arabic separator") << "\u066B" << "1 2 ="
                                          << QStringList{"1\u066B", "12\u066B", "12\u066B"} << QStringList{"1", "12", "12"} << 0;
        QTest::newRow("changed while typing")
            << "," << "7 <.> 8 +" << QStringList{"7,", "78.", "78."} << QStringList{"7", "78", "78"} << 0;
        QTest::newRow("changed before the operator")
            << "," << "7 8 <.> =" << QStringList{"7,", "78,", "78."} << QStringList{"7", "78", "78"} << 0;
        QTest::newRow("a sign") << "," << "- 5 <.> +" << QStringList{"-0,", "-5,", "-5."} << QStringList{"minus 0", "minus 5", "minus 5"} << 0;
        // An operand shown again keeps the separator it was typed with, and
        // is said with that separator's word.
        QTest::newRow("an operand shown again")
            << "," << "1 . 5 + <.> +" << QStringList{"1,", "1,", "1,5", "1,5", "1,5"}
            << QStringList{"1", "1 comma", "1 comma 5", "1 comma 5", "1 comma 5"} << 0;
        QTest::newRow("the point") << "," << "7 <.> . 5" << QStringList{"7,", "7.", "7.5"}
                                 << QStringList{"7", "7 point", "7 point 5"} << 0;
        // The warning box runs an event loop in the middle of the key, the
        // likeliest moment for a setting to change under it.
        QTest::newRow("the warning box")
            << "," << "9 / 0 =" << QStringList{"9,", "9,", "0,", "9,"} << QStringList{"9", "9", "0", "9"} << 1;
    }

    void spokenAsShown()
    {
        QFETCH(QString, separator);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, spoken);
        QFETCH(int, warnings);

        std::string setting = separator.toStdString();
        m_Setting = setting;
        m_ChangesOnceRead = false;
        m_Window = std::make_unique<Calculator>([this] { return AskDesktop(); });
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
        auto* readout = dynamic_cast<ReadoutLabel*>(FindReadout(*m_Window));
        QVERIFY(readout);
        m_ChangesOnceRead = true;
        m_Dialogs.Expect(warnings);

        QStringList shownWhenSpoken;
        QStringList spokenAll;
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
            if (key.startsWith('<') && key.endsWith('>')) {
                setting = key.mid(1, key.size() - 2).toStdString();
                continue;
            }
            m_Setting = setting;
            Announced.clear();
            QTest::mouseClick(FindKey(*m_Window, KeyName(key)), Qt::LeftButton);
            QVERIFY2(Announced.size() <= 1, qPrintable(key + ": " + Announced.join(" / ")));
            if (!Announced.isEmpty()) {
                shownWhenSpoken << readout->Readout();
                spokenAll << Announced.front();
            }
        }
        QCOMPARE(shownWhenSpoken, shown);
        QCOMPARE(spokenAll, spoken);
        QCOMPARE(m_Dialogs.Answered(), warnings);
    }
};

QTEST_MAIN(SpokenReadoutTest)
#include "spoken_readout_test.moc"
