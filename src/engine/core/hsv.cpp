/*
 * Converts between RGB and hue, saturation and value.
 */
#include "engine/core/hsv.h"

namespace engine {

Vec3 ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    // Leaves early for greys and black, which would divide by zero below.
    if (chroma == 0 || value == 0) {
        return {0, 0, value};
    }
    const float sixths = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? (color.b - color.r) / chroma + 2
                                            : (color.r - color.g) / chroma + 4;
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.5 sixths, which fract wraps to
    // about 0.917.
    return {glm::fract(sixths / 6), chroma / value, value};
}

Color FromHsv(Vec3 hsv, float alpha) {
    // Hue 1/3 gives (2, 0, 4) here and (0, 1, 0) in `pure`, which is green.
    const Vec3 sixths = glm::mod(hsv.x * 6 + Vec3(0, 4, 2), 6.0f);
    const Vec3 pure = glm::clamp(glm::abs(sixths - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 rgb = glm::mix(Vec3(1), pure, hsv.y) * hsv.z;
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace engine
