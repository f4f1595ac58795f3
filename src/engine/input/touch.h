#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One piece of news about one finger.
struct Touch {
    bool IsLast() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

} // namespace engine
