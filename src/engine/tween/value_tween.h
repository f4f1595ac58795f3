#pragma once

#include "engine/tween/tween_state.h"

#include <glm/ext/vector_double4.hpp>

namespace engine {

/// Animates up to four numbers through a getter and a setter.
class ValueTween final : public TweenState {
public:
    using Value = glm::dvec4;

    /// What each frame uses comes first, beside the start value; the getter is called once.
    struct Track {
        std::function<void(Value)> set;
        Value end;
        /// Added to the straight way from start to end.
        std::function<Value(float progress)> detour;
        /// The numbers are degrees, and an absolute end is reached by the shortest turn.
        bool isAngles = false;
        std::function<Value()> get;
    };

    static Tween Start(const Owner& owner, Track track, float duration);

    ValueTween(const Owner& owner, Track animated, float seconds);
    void Release() override;

private:
    void Begin() override;
    void Show(float progress, const Pass& pass) override;

    Value start;
    Track track;
};

} // namespace engine
