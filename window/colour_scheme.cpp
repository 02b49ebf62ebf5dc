#include "colour_scheme.h"

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// Pure black on white is 21; Qt's own light palettes (#efefef and #f0f0f0
// behind black) come to 18 and 19, and a high-contrast scheme is set to the
// extremes, so the line lies between.
constexpr double HighContrastRatio = 20;
// A margin over WCAG's 3 for the edges of controls, so that rounding on the
// way to the screen never takes an edge under it.
constexpr double EdgeRatio = 3.5;

bool HighContrastTheme = false;

}  // namespace

void SetHighContrastTheme(bool on)
{
    HighContrastTheme = on;
}

QColor Mixed(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

double ContrastRatio(const QColor& one, const QColor& other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColourScheme SchemeOf(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (ContrastRatio(window, text) >= HighContrastRatio)
        return ColourScheme::HighContrast;
    const bool dark = Luminance(text) > Luminance(window);
    if (HighContrastTheme && !dark)
        return ColourScheme::HighContrast;
    return dark ? ColourScheme::Dark : ColourScheme::Light;
}

QColor EdgeColour(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (SchemeOf(palette) == ColourScheme::HighContrast)
        return text;
    const QColor face = palette.color(QPalette::Button);
    // From halfway to the text up, the first shade that stands out from both.
    for (int step = 10; step < 20; ++step) {
        const QColor edge = Mixed(window, text, step / 20.0);
        if (ContrastRatio(edge, window) >= EdgeRatio && ContrastRatio(edge, face) >= EdgeRatio)
            return edge;
    }
    return text;
}
