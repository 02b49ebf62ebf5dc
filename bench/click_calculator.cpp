// The calculator as it starts, with a number already typed, for the click
// benchmark: typing a hundred thousand digits with real clicks would take
// longer than the benchmark itself.
//
//   bench_click_calculator [--typed N]
//
// The digits go through the window's own "1" key (QAbstractButton::click),
// so they take the same road into the engine and the readout as a click,
// only without the X server; the window is shown afterwards.

#include "calculator.h"

#include <QApplication>
#include <QPushButton>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    long typed = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--typed") == 0)
            typed = std::strtol(argv[i + 1], nullptr, 10);
    }

    Calculator calculator;
    auto* one = calculator.findChild<QPushButton*>(QStringLiteral("Number1"));
    if (!one)
        return 1;
    for (long i = 0; i < typed; ++i)
        one->click();
    calculator.show();
    return QApplication::exec();
}
