// The keys are push buttons of the window's own class, which takes fewer
// keyboard keys than Qt's; in every state they must still look exactly like
// Qt's own push button, drawn again and again.

#include "calculator_key.h"
#include "offscreen_default.h"

#include <QImage>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class KeyLookTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private Q_SLOTS:
    void everyLookIsQtsOwn()
    {
        QWidget window;
        window.resize(200, 100);
        QFont font = window.font();
        font.setPointSizeF(9.75);
        font.setBold(true);
        window.setFont(font);
        auto* key = new CalculatorKey(QStringLiteral("7"), &window);
        auto* plain = new QPushButton(QStringLiteral("7"), &window);
        for (QPushButton* button : {static_cast<QPushButton*>(key), plain}) {
            button->setAutoDefault(false);
            button->resize(40, 32);
        }
        plain->move(100, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const std::vector<std::pair<const char*, std::function<void(QPushButton*)>>> looks{
            // Set either way, wherever the pointer happens to be.
            {"plain", [](QPushButton* b) { b->setAttribute(Qt::WA_UnderMouse, false); }},
            {"hovered", [](QPushButton* b) { b->setAttribute(Qt::WA_UnderMouse, true); }},
            {"pressed", [](QPushButton* b) { b->setDown(true); }},
            {"focused", [](QPushButton* b) { b->setDown(false); b->setFocus(); }},
            {"not hovered", [](QPushButton* b) { b->setAttribute(Qt::WA_UnderMouse, false); }},
            {"new caption", [](QPushButton* b) { b->setText(QStringLiteral("CE")); }},
            {"wider", [](QPushButton* b) { b->resize(88, 32); }},
            {"disabled", [](QPushButton* b) { b->setEnabled(false); }},
            {"plain again", [](QPushButton* b) { b->setEnabled(true); b->clearFocus(); b->resize(40, 32); }},
        };
        for (const auto& [name, change] : looks) {
            change(key);
            change(plain);
            // Drawing a look again must give the same pixels as the first.
            for (int time = 1; time <= 3; ++time) {
                const QImage kept = key->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage own = plain->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                QVERIFY2(kept == own, qPrintable(QStringLiteral("%1, drawing %2").arg(name).arg(time)));
            }
        }
    }
};

QTEST_MAIN(KeyLookTest)
#include "key_look_test.moc"
