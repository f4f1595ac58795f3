#include "template/extensions/color_hsv.h"

#include "engine/core/math.h"

namespace KivoGames {

using namespace engine;

ColorHSV::ColorHSV(float hue, float saturation, float value, float alpha)
    : h(Clamp01(hue)), s(Clamp01(saturation)), v(Clamp01(value)), a(Clamp01(alpha)) {}

ColorHSV::ColorHSV(int hue, int saturation, int value, int alpha)
    : ColorHSV(hue / 255.0f, saturation / 255.0f, value / 255.0f, alpha / 255.0f) {}

ColorHSV::ColorHSV(Color color) : v(std::max({color.r, color.g, color.b})), a(color.a) {
    const float chroma = v - std::min({color.r, color.g, color.b});
    if (chroma == 0 || v == 0) {
        return;
    }
    const float sixths = v == color.r   ? (color.g - color.b) / chroma
                         : v == color.g ? (color.b - color.r) / chroma + 2
                                        : (color.r - color.g) / chroma + 4;
    h = glm::fract(sixths / 6);
    s = chroma / v;
}

ColorHSV::operator Color() const {
    const auto channel = [this](float sixthsAhead) {
        const float sixths = glm::mod(h * 6 + sixthsAhead, 6.0f);
        return v * (1 - s * Clamp01(std::min(sixths, 4 - sixths)));
    };
    return {channel(5), channel(3), channel(1), a};
}

ColorHSV ColorHSV::Lerp(ColorHSV from, ColorHSV to, float t) {
    if (std::abs(to.h - from.h) > 0.5f) {
        (from.h < to.h ? from.h : to.h) += 1;
    }
    const auto between = [weight = Clamp01(t)](float start, float end) { return start + (end - start) * weight; };
    return {glm::fract(between(from.h, to.h)), between(from.s, to.s), between(from.v, to.v)};
}

ColorHSV ColorHSV::Lerp(Color from, Color to, float t) {
    return Lerp(ColorHSV(from), ColorHSV(to), t);
}

} // namespace KivoGames
