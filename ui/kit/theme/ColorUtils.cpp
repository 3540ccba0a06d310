/*
 * Parses colour texts and picks colours by luminance, the weighted brightness that both Legible
 * and TextOn compare with a threshold.
 */
#include "ui/kit/theme/ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace torvek::ColorUtils {
namespace {

constexpr double LEAST_LEGIBLE_LUMINANCE = 0.15;
constexpr double BRIGHTEST_UNDER_WHITE = 0.32;

double Luminance(const QColor& color) {
    const auto linear = [](double channel) { return std::pow(channel, 2.2); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

QColor ParseColor(std::string_view hex) {
    QString text = QString::fromUtf8(hex);
    // "#11223380" becomes "#80112233".
    if (text.size() == 9 && text.startsWith('#')) text = '#' + text.right(2) + text.mid(1, 6);  // Qt puts alpha first
    const QColor color(text);
    return color.isValid() ? color : QColor(0, 0, 0, 0);
}

QColor Legible(const QColor& color) {
    // Covers what ParseColor returns for unreadable text.
    if (color.alpha() == 0) return PrimaryColor;
    const float hue = color.hslHueF();
    const float saturation = color.hslSaturationF();
    QColor legible = color;
    // Lightness climbs by 0.02 while hue and saturation stay; a colour that is bright enough is
    // returned untouched. White has luminance 1, so the loop ends.
    for (float lightness = color.lightnessF(); Luminance(legible) < LEAST_LEGIBLE_LUMINANCE; lightness += 0.02F) {
        legible = QColor::fromHslF(hue, saturation, std::min(lightness, 1.0F)).toRgb();
    }
    return legible;
}

QColor TextOn(const QColor& fill) {
    return Luminance(fill) > BRIGHTEST_UNDER_WHITE ? BackgroundColor : QColor(Qt::white);
}

}  // namespace torvek::ColorUtils
