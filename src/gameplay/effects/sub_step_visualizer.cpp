/*
 * Animates a marker with one sequence on its child sprite: it grows, rests, then either shrinks
 * and destroys its object or fades to a resting alpha. The marker's settings are read while the
 * sequence is built, so they must be set before Init.
 */
#include "gameplay/effects/sub_step_visualizer.h"

#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

void SubStepVisualizer::Describe(Fields<SubStepVisualizer>& fields) {
    fields.Add("spriteRenderer", &SubStepVisualizer::spriteRenderer).Required();
    fields.Add("lifetime", &SubStepVisualizer::lifetime);
    fields.Add("scaleAnimationDuration", &SubStepVisualizer::scaleAnimationDuration);
    fields.Add("disappearAnimationDuration", &SubStepVisualizer::disappearAnimationDuration);
    fields.Add("shouldDestroyAtEnd", &SubStepVisualizer::shouldDestroyAtEnd);
    fields.Add("spriteScaleMultiplier", &SubStepVisualizer::spriteScaleMultiplier);
}

void SubStepVisualizer::Init() {
    constexpr float RESTING_ALPHA = 0.7f;

    // It has the same size on screen however far the picture is zoomed in.
    Object().SetLocalScale(Object().LocalScale().x / Object().WorldScale().x);
    const Ref<SceneObject> sprite = &spriteRenderer->Object();
    // Read before the sprite is set to 0, as this is the size it grows back to.
    const float initialScale = sprite->LocalScale().x * spriteScaleMultiplier;
    sprite->SetLocalScale(0);

    // The rest takes what the two animations leave of the lifetime: 2 s with 0.5 s of growing and
    // 0.1 s of vanishing gives 1.4 s.
    const Sequence animation = Sequence(this)
                                   .Append(Scale(sprite, initialScale, scaleAnimationDuration).Eased(Ease::OutBack))
                                   .Pause(lifetime - disappearAnimationDuration - scaleAnimationDuration);
    if (shouldDestroyAtEnd) {
        animation.Append(Scale(sprite, 0, disappearAnimationDuration)).Call([this] {
            // Listeners are told first, while the marker still exists.
            OnComplete(*this);
            Object().Destroy();
        });
    } else {
        animation.Append(Fade(spriteRenderer, RESTING_ALPHA, disappearAnimationDuration));
        // This runs before the animation has played, so a listener must be added before Init to
        // hear it.
        OnComplete(*this);
    }
}

} // namespace LookCloser
