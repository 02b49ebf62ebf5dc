#include "calculator.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CALCULATOR_APP_ID));

    Calculator calculator;
    calculator.show();
    return QApplication::exec();
}
