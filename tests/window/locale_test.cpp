// The window's own separator source, in a process whose locale variables
// ctest sets. Run once per locale; the separator the user should see is the
// first argument.

#include "calculator.h"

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

        for (const char* name : {"Number1", "Decimal", "Number5", "Operator1", "Number2", "Operator4"})
            QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
        QCOMPARE(readout->text(), "3" + ExpectedSeparator + "5");
    }
};

int main(int argc, char* argv[])
{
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
