/*
 * Converts inches to pixels and computes a lag that fades linearly to zero.
 */
#include "engine/input/human_hand.h"

#include "engine/core/device.h"
#include "engine/core/game_time.h"

namespace engine {

float InchesToPixels(float inches) {
    return inches * Device().dpi;
}

void CatchUp::Begin(Vec2 way, float threshold) {
    heldBack = Normalized(way) * std::min(glm::length(way), threshold);
    beganAt = Time().UnscaledNow();
}

Vec2 CatchUp::Lag() const {
    constexpr double SECONDS = 0.1;
    const double elapsed = Time().UnscaledNow() - beganAt + TIME_TOLERANCE;
    // A lag of 10 pixels is about 5 after 0.05 seconds and zero from 0.1.
    return heldBack * Clamp01(static_cast<float>(1 - elapsed / SECONDS));
}

} // namespace engine
