// The keypad's backdrop comes in a rendering for each scale; a panel that
// picks the wrong one, or lets Qt stretch it, is blurred or half-sized on a
// high-density screen while everything still works. ctest runs this at each
// scale there is a rendering for.

#include "calculator.h"
#include "offscreen_default.h"
#include "window_controls.h"

#include <QFrame>
#include <QImage>
#include <QtTest>

#include <memory>

class PictureTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private Q_SLOTS:
    void panelShowsTheRenderingMadeForItsScale()
    {
        std::unique_ptr<Calculator> window;
        QVERIFY(OpenCalculator(window, "."));
        auto* panel = window->findChild<QFrame*>(QStringLiteral("Picture1"));
        QVERIFY(panel);
        const qreal ratio = panel->devicePixelRatioF();
        // Qt must have taken the scale it was given, or this run would only
        // test scale 1 again.
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());

        // The panel alone, without the keys over it, in device pixels.
        QImage shown(panel->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::transparent);
        panel->render(&shown, {}, {}, QWidget::RenderFlags());

        const QImage rendering =
            QImage(ratio > 1 ? QStringLiteral(":/keypad-backdrop@2x.png") : QStringLiteral(":/keypad-backdrop.png"))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!rendering.isNull());
        // Inside the border, from its top-left corner, one of the
        // rendering's pixels to one of the screen's, cut off where the
        // panel ends.
        const QRect inside(panel->contentsRect().topLeft() * ratio, panel->contentsRect().size() * ratio);
        const QRect covered = inside & QRect(inside.topLeft(), rendering.size());
        QVERIFY(covered.width() > 100 && covered.height() > 100);
        QImage seen = shown.copy(covered);
        QImage made = rendering.copy(QRect(QPoint(0, 0), covered.size()));
        // Compared as pixels: the "@2x" file comes marked with its ratio.
        seen.setDevicePixelRatio(1);
        made.setDevicePixelRatio(1);
        QCOMPARE(seen, made);
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
