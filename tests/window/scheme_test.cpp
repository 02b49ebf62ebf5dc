// The window under the palettes desktops hand a Qt 6.4 program: Qt's own
// light one, GNOME's Adwaita-dark through qt6-gtk-platformtheme, KDE's
// BreezeDark and a black high-contrast scheme through Qt's KDE theme. The
// colours are those Qt gave a program on each (Window, WindowText, Button,
// Light, Midlight, Dark, Mid, Shadow). In a dark or high-contrast scheme
// the keypad's light picture must go and every key's and the panel's edge
// must stand out from what is around it by WCAG's 3:1, whether the window
// opened under the scheme or the desktop changed to it later; the readout
// stays white with black text throughout. The screenshots are left in the
// build folder.

#include "calculator.h"
#include "colour_scheme.h"
#include "keys.h"
#include "offscreen_default.h"
#include "window_controls.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>

namespace {

struct Scheme {
    const char* Name;
    ColourScheme Expected;
    // Window, WindowText, Button, Light, Midlight, Dark, Mid, Shadow; none
    // for the style's own.
    std::array<const char*, 8> Colours;
};

const auto Schemes = std::to_array<Scheme>({
    {"light", ColourScheme::Light, {}},
    {"Adwaita-dark", ColourScheme::Dark,
     {"#323232", "#f0f0f0", "#323232", "#4b4b4b", "#2a2a2a", "#212121", "#262626", "#191919"}},
    {"BreezeDark", ColourScheme::Dark,
     {"#2a2e32", "#fcfcfc", "#31363b", "#181b1d", "#25292c", "#626c76", "#41484e", "#767676"}},
    {"high contrast", ColourScheme::HighContrast,
     {"#000000", "#ffffff", "#000000", "#000000", "#000000", "#000000", "#000000", "#767676"}},
    // Seen on no desktop here, but how Windows' white high-contrast
    // theme, and so any light one, is made.
    {"high contrast white", ColourScheme::HighContrast,
     {"#ffffff", "#000000", "#ffffff", "#ffffff", "#ffffff", "#ffffff", "#ffffff", "#000000"}},
    // Qt's Windows style's own light palette, a shade lighter than Fusion's.
    {"light f0", ColourScheme::Light,
     {"#f0f0f0", "#000000", "#f0f0f0", "#ffffff", "#e3e3e3", "#a0a0a0", "#a0a0a0", "#696969"}},
});

QPalette PaletteOf(const Scheme& scheme)
{
    if (!scheme.Colours.front())
        return QApplication::style()->standardPalette();
    constexpr std::array roles{QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::Light,
                               QPalette::Midlight, QPalette::Dark, QPalette::Mid, QPalette::Shadow};
    QPalette palette;
    for (std::size_t i = 0; i < roles.size(); ++i)
        palette.setColor(roles[i], QColor(scheme.Colours[i]));
    palette.setColor(QPalette::ButtonText, palette.color(QPalette::WindowText));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    return palette;
}

QColor At(const QImage& image, QPoint point) { return image.pixelColor(point); }

// The middle of each side of a rectangle, as the pixel on it and the step
// that leads inward.
struct Side {
    QPoint On;
    QPoint Inward;
};

std::array<Side, 4> SidesOf(const QRect& box)
{
    const QPoint centre = box.center();
    return {
        Side{{box.left(), centre.y()}, {1, 0}},
        Side{{box.right(), centre.y()}, {-1, 0}},
        Side{{centre.x(), box.top()}, {0, 1}},
        Side{{centre.x(), box.bottom()}, {0, -1}},
    };
}

// How far an edge stands out: the more telling of the two pixels just
// inside a rectangle's side, against the pixel just outside it, at the
// side's middle. The worst of the four sides counts.
double EdgeContrast(const QImage& shot, const QRect& box)
{
    double worst = 21;
    for (const Side& side : SidesOf(box)) {
        const QColor outside = At(shot, side.On - side.Inward);
        const double best = std::max(ContrastRatio(At(shot, side.On), outside),
                                     ContrastRatio(At(shot, side.On + side.Inward), outside));
        worst = std::min(worst, best);
    }
    return worst;
}

// A border's outermost pixel against what shows just within it.
double InsideContrast(const QImage& shot, const QRect& outer, const QRect& inner)
{
    double worst = 21;
    const auto outerSides = SidesOf(outer);
    const auto innerSides = SidesOf(inner);
    for (std::size_t i = 0; i < outerSides.size(); ++i)
        worst = std::min(worst, ContrastRatio(At(shot, outerSides[i].On), At(shot, innerSides[i].On)));
    return worst;
}

}  // namespace

class SchemeTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { RunOffscreenWithoutDisplay(); }

private Q_SLOTS:
    void schemesAreToldApart()
    {
        for (const Scheme& scheme : Schemes)
            QVERIFY2(SchemeOf(PaletteOf(scheme)) == scheme.Expected, scheme.Name);
    }

    // Opened under a dark scheme, then changed from scheme to scheme while
    // it runs, back to the first.
    void eachSchemeIsFollowed()
    {
        const std::array<std::size_t, 7> order{1, 3, 0, 2, 4, 5, 1};
        QApplication::setPalette(PaletteOf(Schemes[order.front()]));
        std::unique_ptr<Calculator> window;
        QVERIFY(OpenCalculator(window, "."));
        // Measured in the screen's pixels: ctest runs this at scales 1 and 2.
        const qreal ratio = window->devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        const auto onShot = [&window, ratio](const QWidget* control) {
            return QRect(control->mapTo(window.get(), QPoint(0, 0)) * ratio, control->size() * ratio);
        };
        for (std::size_t index : order) {
            const Scheme& scheme = Schemes[index];
            QApplication::setPalette(PaletteOf(scheme));
            QCoreApplication::processEvents();
            const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            shot.save(QStringLiteral("scheme-%1-scale%2.png")
                          .arg(QString::fromLatin1(scheme.Name).replace(' ', '-'))
                          .arg(ratio));
            {
                // A window that followed the change looks as one opened
                // under the new scheme does; in a light one that is the
                // style's own look with the picture.
                std::unique_ptr<Calculator> fresh;
                QVERIFY(OpenCalculator(fresh, "."));
                QVERIFY2(fresh->grab().toImage().convertToFormat(QImage::Format_RGB32) == shot, scheme.Name);
            }
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));

            QLabel* readout = FindReadout(*window);
            const QRect readoutBox = onShot(readout);
            QCOMPARE(At(shot, readoutBox.center() + QPoint(0, readoutBox.height() / 2 - 3)), QColor(Qt::white));

            qint64 light = 0;
            qint64 counted = 0;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    if (readoutBox.contains(x, y))
                        continue;
                    ++counted;
                    light += qGray(shot.pixel(x, y)) > 255 * 7 / 10;
                }
            }
            const double lightShare = 100.0 * static_cast<double>(light) / static_cast<double>(counted);

            double worstKey = 21;
            QString worstKeyName;
            for (const test_keys::Control& control : test_keys::Keys) {
                QPushButton* key = FindKey(*window, QString::fromUtf8(control.ObjectName.data(),
                                                                       static_cast<qsizetype>(control.ObjectName.size())));
                const double contrast = EdgeContrast(shot, onShot(key));
                if (contrast < worstKey) {
                    worstKey = contrast;
                    worstKeyName = key->text();
                }
            }
            // The panel's border against the window around it, and what
            // shows inside it, where no key is, against the border.
            auto* panel = window->findChild<QFrame*>(QStringLiteral("Picture1"));
            QVERIFY(panel);
            const QRect panelBox = onShot(panel);
            const double border = EdgeContrast(shot, panelBox);
            const QRect contents = panel->contentsRect();
            const double borderInside = InsideContrast(
                shot, panelBox, QRect(panelBox.topLeft() + contents.topLeft() * ratio, contents.size() * ratio));
            qInfo("%-20s light pixels outside the readout %5.1f %%, weakest key edge %4.1f:1 (%s), "
                  "panel border %4.1f:1 outside, %4.1f:1 inside",
                  scheme.Name, lightShare, worstKey, qPrintable(worstKeyName), border, borderInside);

            if (scheme.Expected == ColourScheme::Light)
                continue;
            const QByteArray where = QByteArray(scheme.Name) + ", " + worstKeyName.toUtf8();
            // A light picture behind the keys alone makes a quarter of
            // the window light; a key's text is about 2 %.
            if (scheme.Expected == ColourScheme::Dark)
                QVERIFY2(lightShare < 5, scheme.Name);
            QVERIFY2(worstKey >= 3, where.constData());
            QVERIFY2(border >= 3 && borderInside >= 3, scheme.Name);
        }
    }
};

QTEST_MAIN(SchemeTest)
#include "scheme_test.moc"
