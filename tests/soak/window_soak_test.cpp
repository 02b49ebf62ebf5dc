// Twenty thousand random clicks on the real buttons of one Calculator
// window. After every click the readout must hold exactly what an engine of
// its own shows after the same keys, and every warning box must be the one
// that engine asked for; at the end the process may not have grown by more
// than a small margin since the first hundred clicks.

#include "calculator.h"
#include "calculator_engine.h"
#include "dialog_watch.h"
#include "key_press.h"
#include "keys.h"
#include "offscreen_default.h"
#include "readout_label.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using test_keys::Keys;

constexpr int Clicks = 20'000;
constexpr int WarmUpClicks = 100;
// Generous against allocator and font-cache noise, far below what a leak
// of anything per click or per warning box would add over this many.
constexpr long MarginKiB = 8 * 1024;

// AddressSanitizer holds freed memory back in quarantine, hundreds of
// megabytes of it, so resident size says nothing there; its leak check at
// exit does that job instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentSizeMeansAnything = false;
#elif defined(__has_feature)
constexpr bool ResidentSizeMeansAnything = !__has_feature(address_sanitizer);
#else
constexpr bool ResidentSizeMeansAnything = true;
#endif

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

struct Warning {
    QString title;
    QString message;
    bool operator==(const Warning&) const = default;
};

}  // namespace

class WindowSoak : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private Q_SLOTS:
    void ReadoutFollowsTheEngineForTwentyThousandClicks();
};

void WindowSoak::ReadoutFollowsTheEngineForTwentyThousandClicks()
{
    // Every box is expected, and answered the way a user would, by
    // clicking its OK button; what they said is checked against the engine.
    std::vector<Warning> seen;
    DialogWatch answerer;
    answerer.Expect(Clicks, [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        seen.push_back({dialog->windowTitle(), box ? box->text() : QStringLiteral("(not a message box)")});
    });

    Calculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::vector<QPushButton*> buttons;
    for (const test_keys::Control& key : Keys) {
        const QString name = QString::fromUtf8(key.ObjectName.data(), static_cast<qsizetype>(key.ObjectName.size()));
        auto* button = window.findChild<QPushButton*>(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->text(), QString::fromUtf8(key.Caption.data(), static_cast<qsizetype>(key.Caption.size())));
        buttons.push_back(button);
    }
    // Not a Q_OBJECT class of its own, so it is found as the label it is.
    auto* readout = static_cast<ReadoutLabel*>(window.findChild<QLabel*>("Readout"));
    QVERIFY(readout);

    std::vector<Warning> expectedWarnings;
    CalculatorEngine engine(
        [&](const std::string& message, const std::string& title) {
            expectedWarnings.push_back({QString::fromStdString(title), QString::fromStdString(message)});
        },
        Calculator::SystemDecimalSeparator);
    engine.Reset();
    QCOMPARE(readout->Readout(), QString::fromStdString(engine.ReadoutText()));
    const QString separator = QString::fromStdString(Calculator::SystemDecimalSeparator());
    qInfo() << "separator" << separator;

    // Uniform keys seldom divide by zero; now and then the keys that do are
    // clicked in a row, so that warning boxes come up throughout the run.
    std::mt19937 random(4'242'424);
    std::uniform_int_distribution<std::size_t> anyKey(0, Keys.size() - 1);
    constexpr std::size_t DivideKey = *test_keys::IndexOf("/");
    constexpr std::size_t ZeroKey = *test_keys::IndexOf("0");
    constexpr std::size_t EqualsKey = *test_keys::IndexOf("=");
    std::vector<std::size_t> planned;
    while (planned.size() < Clicks) {
        if (random() % 40 == 0)
            planned.insert(planned.end(), {DivideKey, ZeroKey, EqualsKey});
        else
            planned.push_back(anyKey(random));
    }
    planned.resize(Clicks);

    long afterWarmUp = 0;
    std::string keys;
    for (int click = 0; click < Clicks; ++click) {
        const std::size_t key = planned[static_cast<std::size_t>(click)];
        keys = (keys.size() > 200 ? keys.substr(keys.size() - 200) : keys) + " " + std::string(Keys[key].Caption);
        QTest::mouseClick(buttons[key], Qt::LeftButton);
        PressKey(engine, Keys[key].Caption);
        // Let the label repaint, as it would between two real clicks.
        QCoreApplication::processEvents();

        const QString expected = QString::fromStdString(engine.ReadoutText());
        if (readout->Readout() != expected) {
            QFAIL(qPrintable(QStringLiteral("click %1: the readout shows \"%2\", the engine \"%3\"\n  keys: ...%4")
                                 .arg(click + 1)
                                 .arg(readout->Readout(), expected, QString::fromStdString(keys))));
        }
        // What the label paints is the readout, or its end behind an ellipsis.
        const QString shown = readout->text();
        if (shown != expected && !(shown.startsWith(QChar(0x2026)) && expected.endsWith(shown.mid(1))))
            QFAIL(qPrintable(QStringLiteral("click %1: the label paints \"%2\" for \"%3\"").arg(click + 1).arg(shown, expected)));
        if (seen != expectedWarnings) {
            QFAIL(qPrintable(QStringLiteral("click %1: %2 warning boxes for %3 warnings of the engine\n  keys: ...%4")
                                 .arg(click + 1)
                                 .arg(seen.size())
                                 .arg(expectedWarnings.size())
                                 .arg(QString::fromStdString(keys))));
        }
        QVERIFY2(!QApplication::activeModalWidget(), "a warning box stayed open");
        if (click + 1 == WarmUpClicks)
            afterWarmUp = ResidentKiB();
    }
    const long atEnd = ResidentKiB();

    qInfo("VmRSS after %d clicks: %ld KiB; after %d clicks: %ld KiB (%+ld KiB); %zu warning boxes answered",
          WarmUpClicks, afterWarmUp, Clicks, atEnd, atEnd - afterWarmUp, seen.size());
    QVERIFY(afterWarmUp > 0 && atEnd > 0);
    QVERIFY2(!seen.empty(), "the run never raised a warning box");
    QCOMPARE(answerer.Answered(), static_cast<int>(seen.size()));
    for (const Warning& warning : seen) {
        QCOMPARE(warning.title, QStringLiteral("Calculator"));
        QVERIFY(!warning.message.isEmpty());
    }
    if (ResidentSizeMeansAnything)
        QVERIFY2(atEnd - afterWarmUp <= MarginKiB, "the process grew by more than the margin");
    else
        qInfo("resident size not compared: AddressSanitizer keeps freed memory in quarantine");
}

QTEST_MAIN(WindowSoak)
#include "window_soak_test.moc"
