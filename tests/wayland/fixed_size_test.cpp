// The window against a desktop that maximises or resizes it all the same,
// on Qt's offscreen platform, which does whatever it is asked: for the frame
// of the size it was given, the calculator shows unchanged in the middle;
// then the window is restored and takes its own size again.
#include "calculator.h"
#include "fixed_size.h"
#include "offscreen_default.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Where the readout was whenever the window was not its own size.
class LargerWindowWatch : public QObject {
public:
    LargerWindowWatch(QWidget& window, QSize size) : m_Window(window), m_Size(size) {}
    QSize SeenSize;
    QPoint SeenReadout;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_Window.size() != m_Size) {
            SeenSize = m_Window.size();
            SeenReadout = m_Window.findChild<QLabel*>(QStringLiteral("Readout"))->pos();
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
        const QPoint readout = window.findChild<QLabel*>(QStringLiteral("Readout"))->pos();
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
        QCOMPARE(watch.SeenReadout, readout + QPoint(spare.width() / 2, spare.height() / 2));
        QTRY_COMPARE(window.size(), size);
        QTRY_VERIFY(!(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Readout"))->pos(), readout);
        QCOMPARE(window.minimumSize(), size);
        QCOMPARE(window.maximumSize(), size);
    }
};

QTEST_MAIN(FixedSizeTest)
#include "fixed_size_test.moc"
