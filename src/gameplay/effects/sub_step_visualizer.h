#pragma once

#include "engine/render/sprite_renderer.h"

namespace LookCloser {

/// A marker that pops up on a picture: the ring around a find, or the cross at a wrong tap.
class SubStepVisualizer final : public engine::Component {
public:
    static void Describe(engine::Fields<SubStepVisualizer>& fields);

    void SetOrder(int order) { spriteRenderer->sortingOrder = order; }
    /// Starts the animation. Call it once, when the marker is placed and set up.
    void Init();
    /// Just before the marker destroys itself; for one that stays, within Init.
    engine::Event<SubStepVisualizer&> OnComplete;

    /// On a child, whose scale is animated.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Otherwise it fades a little and stays.
    bool shouldDestroyAtEnd = true;
    float spriteScaleMultiplier = 1;

private:
    /// Of the whole animation, which the other two durations lie within.
    float lifetime = 0.5f;
    float scaleAnimationDuration = 0.5f;
    float disappearAnimationDuration = 0.1f;
};

} // namespace LookCloser
