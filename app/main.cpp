#include "calculator.h"
#include "desktop_settings.h"
#include "fixed_size.h"
#include "platform_choice.h"
#include "startup_failure.h"
#include "user_language.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    RefuseUnusableScaleFactor();
    // Qt opens the display while it makes the application object, and where
    // it cannot, it aborts with several lines of its own; held, they become
    // one line and status 1.
    HoldQtMessages();
    const PlatformChoice platform(argc, argv);
    QApplication application(argc, argv);
    platform.Forget();
    PassOnQtMessages();

    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CALCULATOR_APP_ID));
    InstallUserLanguage();

    Calculator calculator;
    calculator.show();
    KeepFixedSize(calculator);
    FollowDesktopSettings(calculator, platform.ChoseScale() ? OpenedScale::FromCompositor : OpenedScale::FromQt,
                          {[&calculator](double scale) { calculator.DrawAtScale(scale); },
                           [&calculator](bool on) { calculator.SetHighContrastTheme(on); }});
    return QApplication::exec();
}
