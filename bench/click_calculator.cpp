// The calculator as it starts, with a number already typed, for the click
// benchmark: typing a hundred thousand digits with real clicks would take
// longer than the benchmark itself.
//
//   bench_click_calculator [--typed N] [--accessible]
//
// The digits go through the window's own "1" key (QAbstractButton::click),
// so they take the same road into the engine and the readout as a click,
// only without the X server; the window is shown afterwards. With
// --accessible the program behaves as with a screen reader listening, so
// every key also builds and sends its spoken answer: the switch the AT-SPI
// bridge pulls, without a screen reader's own costs.

#include "calculator.h"
#include "user_language.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    long typed = 0;
    bool accessible = false;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--typed") == 0)
            typed = std::strtol(argv[i + 1], nullptr, 10);
        accessible = accessible || std::strcmp(argv[i], "--accessible") == 0;
    }

    // As the program does, so that a screen reader's answers are in the
    // language LANGUAGE names.
    InstallUserLanguage();
    Calculator calculator;
    auto* one = calculator.findChild<QPushButton*>(QStringLiteral("Number1"));
    if (!one)
        return 1;
    for (long i = 0; i < typed; ++i)
        one->click();
    // Switched on once the number is there: typing it with a screen reader
    // listening would answer every one of its digits.
    if (accessible) {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!platform)
            return 1;
        platform->setActive(true);
    }
    calculator.show();
    // The AT-SPI bridge may switch it off again when it finds no screen
    // reader; a run that measured nothing of the kind says so.
    if (accessible)
        QObject::connect(one, &QPushButton::clicked, [] {
            if (!QAccessible::isActive())
                qFatal("accessibility is off");
        });
    return QApplication::exec();
}
