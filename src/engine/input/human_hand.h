#pragma once

#include "engine/core/math.h"

namespace engine {

// What fingers do that they do not mean to, in inches on the glass and seconds.

constexpr float USUAL_TAP_SECONDS = 0.5f;
constexpr float USUAL_TAP_WANDER = 0.05f;
/// A finger that has gone further than this, about two and a half millimetres, is not tapping.
constexpr float MAX_TAP_WANDER = 2 * USUAL_TAP_WANDER;

float InchesToPixels(float inches);

/// A drag is only known for one when the finger has already gone some way. Handing that way over at once would make
/// the dragged thing jump, and dropping it would leave the thing beside the finger; so it is made up over a moment.
class CatchUp {
public:
    /// Holds back as much of `way` as it took to cross the threshold.
    void Begin(Vec2 way, float threshold);
    void Finish() { heldBack = {}; }
    /// How far the dragged thing should now be behind the finger.
    Vec2 Lag() const;

private:
    Vec2 heldBack;
    double beganAt = 0;
};

} // namespace engine
