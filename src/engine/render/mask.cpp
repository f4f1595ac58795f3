#include "engine/render/mask.h"

#include <numbers>
#include <stdexcept>

namespace engine {

void Mask::Require(const Term& term) {
    if (termCount == MAX_TERMS) {
        throw std::length_error("too many masks meet on one sprite");
    }
    terms[termCount++] = term;
}

void Mask::Invert() {
    // A lone term is turned round instead, which keeps the hull and the core tight.
    if (termCount == 1) {
        terms[0].side = terms[0].side == Side::Inside ? Side::Outside : Side::Inside;
    } else {
        isInverted = !isInverted;
    }
}

Rect Mask::Hull(Rect area) const {
    for (const Term& term : Terms()) {
        if (!isInverted && term.side == Side::Inside) {
            area = area.Intersection(PixelsAround(term.box.rect));
        }
    }
    return area;
}

Rect Mask::Core(Rect area) const {
    // How far the middle of a round corner lies from the box's sides, in radii.
    constexpr float CORNER_DEPTH = 1 - std::numbers::sqrt2_v<float> / 2;
    for (const Term& term : Terms()) {
        if (isInverted || term.side == Side::Outside) {
            return {};
        }
        const Vec2 inset(term.box.radius * CORNER_DEPTH);
        area = area.Intersection(PixelsWithin({term.box.rect.min + inset, term.box.rect.size - 2.0f * inset}));
    }
    return area;
}

} // namespace engine
