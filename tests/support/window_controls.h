#pragma once

// How the window tests open the window and reach its controls, by the object
// names the tests' key list gives.

#include "calculator.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

// A name the window lacks ends the program at once: every later check on
// the missing key would only crash on it.
inline QPushButton* FindKey(const QWidget& window, const QString& objectName)
{
    auto* key = window.findChild<QPushButton*>(objectName);
    if (!key)
        qFatal("no key named %s", qPrintable(objectName));
    return key;
}

inline QLabel* FindReadout(const QWidget& window) { return window.findChild<QLabel*>(QStringLiteral("Readout")); }

// A window whose desktop separator is always this one, shown and active.
[[nodiscard]] inline bool OpenCalculator(std::unique_ptr<Calculator>& window, const std::string& separator)
{
    window = std::make_unique<Calculator>([separator] { return separator; });
    window->show();
    return QTest::qWaitForWindowActive(window.get());
}
