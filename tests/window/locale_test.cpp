// The window's own separator source, in a process whose locale variables
// ctest sets. Run once per locale; the separator the user should see is the
// first argument.
//
// Qt keeps what it read of the system locale until a QSystemLocale comes or
// goes, which is how a platform tells it the desktop's locale changed; Qt's
// own tests make one for the same reason. Hence the private header.

#include "calculator.h"
#include "window_controls.h"
#include "keys.h"
#include "offscreen_default.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <QtCore/private/qlocale_p.h>

#include <optional>

static QString ExpectedSeparator;

namespace {

void Click(QWidget& window, const char* caption)
{
    const std::string name(test_keys::KeyWithCaption(caption).ObjectName);
    QTest::mouseClick(FindKey(window, QString::fromStdString(name)), Qt::LeftButton);
}

// Sets LC_ALL for the rest of its life, and tells Qt the locale changed
// both when it starts and when it ends.
class DesktopLocale {
public:
    explicit DesktopLocale(const char* name) : m_Before(qEnvironmentVariableIsSet("LC_ALL") ? std::optional(qgetenv("LC_ALL")) : std::nullopt)
    {
        qputenv("LC_ALL", name);
        Changed();
    }
    ~DesktopLocale()
    {
        if (m_Before)
            qputenv("LC_ALL", *m_Before);
        else
            qunsetenv("LC_ALL");
        Changed();
    }
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

private:
    static void Changed() { QSystemLocale notice; }

    std::optional<QByteArray> m_Before;
};

}  // namespace

class LocaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readoutUsesTheDesktopSeparator()
    {
        Calculator window;
        auto* readout = FindReadout(window);
        QCOMPARE(readout->text(), "0" + ExpectedSeparator);

        for (const char* caption : {"1", ".", "5", "+", "2", "="})
            Click(window, caption);
        QCOMPARE(readout->text(), "3" + ExpectedSeparator + "5");
    }

    // The separator is the desktop's at the moment of each key, not the
    // one it had when the program, or the window, started.
    void aChangedDesktopSeparatorIsSeenAtTheNextKey()
    {
        Calculator window;
        auto* readout = FindReadout(window);
        Click(window, "7");
        QCOMPARE(readout->text(), "7" + ExpectedSeparator);

        const bool comma = ExpectedSeparator == ",";
        const QString other = comma ? "." : ",";
        {
            const DesktopLocale changed(comma ? "en_US.UTF-8" : "de_DE.UTF-8");
            QCOMPARE(QString::fromStdString(Calculator::SystemDecimalSeparator()), other);
            Click(window, "C");
            QCOMPARE(readout->text(), "0" + other);
            for (const char* caption : {"1", ".", "5"})
                Click(window, caption);
            QCOMPARE(readout->text(), "1" + other + "5");
        }
        Click(window, "C");
        QCOMPARE(readout->text(), "0" + ExpectedSeparator);
    }
};

int main(int argc, char* argv[])
{
    RunOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        qCritical("usage: %s SEPARATOR [QtTest options]", argv[0]);
        return 2;
    }
    ExpectedSeparator = arguments.takeAt(1);
    LocaleTest test;
    return QTest::qExec(&test, arguments);
}

#include "locale_test.moc"
