// The window's own separator source, in a process whose locale variables
// ctest sets. Run once per locale; the separator the user should see is the
// first argument.

#include "calculator.h"
#include "keys.h"
#include "offscreen_default.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

static QString ExpectedSeparator;

class LocaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readoutUsesTheDesktopSeparator()
    {
        Calculator window;
        auto* readout = window.findChild<QLabel*>("Readout");
        QCOMPARE(readout->text(), "0" + ExpectedSeparator);

        for (const char* caption : {"1", ".", "5", "+", "2", "="}) {
            const std::string name(test_keys::KeyWithCaption(caption).ObjectName);
            QTest::mouseClick(window.findChild<QPushButton*>(QString::fromStdString(name)), Qt::LeftButton);
        }
        QCOMPARE(readout->text(), "3" + ExpectedSeparator + "5");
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
