#pragma once

// QtTest programs are run by ctest with a platform set, but also by hand,
// where a missing display would abort them before the first test. Called
// from a test class's static initMain(), which QTEST_MAIN runs before it
// makes the application.

#include <QtGlobal>

inline void RunOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
