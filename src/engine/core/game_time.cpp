/*
 * Advances the scaled and unscaled clocks together, once per call.
 */
#include "engine/core/game_time.h"

#include <algorithm>

namespace engine {

void GameTime::Advance(double realSeconds) {
    constexpr double LONGEST_STEP = 1.0 / 3;
    // The cap comes before the scale: a 2 second stall at scale 0.5 adds 1/6 second.
    const double gameSeconds = std::min(realSeconds, LONGEST_STEP) * scale;
    ++frameCount;
    now += gameSeconds;
    unscaledNow += realSeconds;
    delta = static_cast<float>(gameSeconds);
    unscaledDelta = static_cast<float>(realSeconds);
}

} // namespace engine
