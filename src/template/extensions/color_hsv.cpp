/*
 * Converts engine colours to hue, saturation and value and back, and blends two colours in that
 * form.
 */
#include "template/extensions/color_hsv.h"

#include "engine/core/hsv.h"

namespace KivoGames {

using namespace engine;

ColorHSV::ColorHSV(float hue, float saturation, float value, float alpha)
    : h(Clamp01(hue)), s(Clamp01(saturation)), v(Clamp01(value)), a(Clamp01(alpha)) {}

// Dividing by a float keeps the fraction: 51 becomes 0.2. The other constructor then clamps, so
// 300 ends as 1.
ColorHSV::ColorHSV(int hue, int saturation, int value, int alpha)
    : ColorHSV(hue / 255.0f, saturation / 255.0f, value / 255.0f, alpha / 255.0f) {}

ColorHSV::ColorHSV(Color color) : a(color.a) {
    const Vec3 hsv = ToHsv(color);
    h = hsv.x;
    s = hsv.y;
    v = hsv.z;
}

ColorHSV::operator Color() const {
    return FromHsv({h, s, v}, a);
}

ColorHSV ColorHSV::Lerp(ColorHSV from, ColorHSV to, float t) {
    // Hues of 0.9 and 0.1 lie 0.8 apart, so 0.1 becomes 1.1 and the halfway point is 1.0, which is
    // hue 0 again.
    if (std::abs(to.h - from.h) > 0.5f) {
        (from.h < to.h ? from.h : to.h) += 1;
    }
    const auto between = [weight = Clamp01(t)](float start, float end) { return start + (end - start) * weight; };
    // The hue must be wrapped before the constructor sees it, which would clamp 1.05 to 1 instead
    // of leaving 0.05.
    return {glm::fract(between(from.h, to.h)), between(from.s, to.s), between(from.v, to.v)};
}

ColorHSV ColorHSV::Lerp(Color from, Color to, float t) {
    return Lerp(ColorHSV(from), ColorHSV(to), t);
}

} // namespace KivoGames
