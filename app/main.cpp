#include "calculator.h"
#include "startup_failure.h"
#include "user_language.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    // Qt opens the display while it makes the application object, and where
    // it cannot, it aborts with several lines of its own; the guard turns
    // that into one line and status 1.
    std::optional<StartupGuard> guard(std::in_place, argc, argv);
    QApplication application(argc, argv);
    guard.reset();

    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CALCULATOR_APP_ID));
    InstallUserLanguage(ProgramTranslationsFolder(QCoreApplication::applicationDirPath()));

    Calculator calculator;
    calculator.show();
    return QApplication::exec();
}
