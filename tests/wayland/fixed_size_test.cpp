// The window against a desktop that maximises or resizes it all the same,
// on Qt's offscreen platform, which does whatever it is asked: for the frame
// of the size it was given, the calculator shows unchanged in the middle,
// every control moved by the same offset; then the window is restored and
// takes its own size again.
#include "calculator.h"
#include "fixed_size.h"
#include "offscreen_default.h"

#include <QEvent>
#include <QTest>

#include <map>

namespace {

// Where each control is in the window, the keys in the keypad among them.
std::map<const QWidget*, QPoint> Places(const QWidget& window)
{
    std::map<const QWidget*, QPoint> places;
    for (const QWidget* control : window.findChildren<QWidget*>())
        places[control] = control->mapTo(&window, QPoint(0, 0));
    return places;
}

// Where the controls were whenever the window was not its own size.
class LargerWindowWatch : public QObject {
public:
    LargerWindowWatch(QWidget& window, QSize size) : m_Window(window), m_Size(size) {}
    QSize SeenSize;
    std::map<const QWidget*, QPoint> SeenPlaces;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_Window.size() != m_Size) {
            SeenSize = m_Window.size();
            SeenPlaces = Places(m_Window);
        }
        return false;
    }

private:
    QWidget& m_Window;
    QSize m_Size;
};

}  // namespace

class FixedSizeTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private Q_SLOTS:
    void keepsItsSizeAgainstTheDesktop_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<QSize>("forcedSize");
        QTest::newRow("maximised") << Qt::WindowMaximized << QSize();
        QTest::newRow("full screen") << Qt::WindowFullScreen << QSize();
        QTest::newRow("resized, as weston's X window manager does") << Qt::WindowNoState << QSize(500, 400);
    }

    void keepsItsSizeAgainstTheDesktop()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(QSize, forcedSize);
        Calculator window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.size();
        const std::map<const QWidget*, QPoint> places = Places(window);
        // Installed first, so it sees each event after the window has.
        LargerWindowWatch watch(window, size);
        window.installEventFilter(&watch);
        KeepFixedSize(window);

        if (forcedSize.isValid())
            window.windowHandle()->resize(forcedSize);
        else
            window.windowHandle()->setWindowStates(state);

        QTRY_VERIFY(watch.SeenSize.isValid());
        const QSize spare = watch.SeenSize - size;
        // Every control by the same offset: the keys keep their places in
        // the keypad.
        const QPoint offset(spare.width() / 2, spare.height() / 2);
        for (const auto& [control, place] : places) {
            const QPoint seen = watch.SeenPlaces[control];
            QVERIFY2(seen == place + offset, qPrintable(QStringLiteral("%1 at %2,%3, not %4,%5")
                                                            .arg(control->objectName())
                                                            .arg(seen.x())
                                                            .arg(seen.y())
                                                            .arg(place.x() + offset.x())
                                                            .arg(place.y() + offset.y())));
        }
        QTRY_COMPARE(window.size(), size);
        QTRY_VERIFY(!(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
        QVERIFY(Places(window) == places);
        QCOMPARE(window.minimumSize(), size);
        QCOMPARE(window.maximumSize(), size);
    }
};

QTEST_MAIN(FixedSizeTest)
#include "fixed_size_test.moc"
