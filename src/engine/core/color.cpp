/*
 * Parses hex colours into channels and blends two colours channel by channel, alpha included.
 */
#include "engine/core/color.h"

#include "engine/core/math.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t code = 0;
    const char* const end = text.data() + text.size();
    // Parsing has to reach the end, so "#12G456" is refused at the G.
    if (std::from_chars(text.data() + 1, end, code, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) {
        code = code << 8 | 0xFF;
    }
    // Each argument narrows to its lowest byte, so no masks are needed.
    return FromBytes(code >> 24, code >> 16, code >> 8, code);
}

Color Color::Lerp(Color from, Color to, float t) {
    const Vec4 mixed = glm::mix(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a), Clamp01(t));
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

} // namespace engine
