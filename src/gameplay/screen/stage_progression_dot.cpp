/*
 * Shows one step by activating at most one of two looks, and can let the dot grow from nothing,
 * with a slight overshoot.
 */
#include "gameplay/screen/stage_progression_dot.h"

#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

void StageProgressionDot::Describe(Fields<StageProgressionDot>& fields) {
    fields.Add("completedDot", &StageProgressionDot::completedDot).Required();
    fields.Add("currentStepDot", &StageProgressionDot::currentStepDot).Required();
}

void StageProgressionDot::ShowOnly(Ref<SceneObject> look) {
    // An empty reference matches neither look, so SetDisabled turns both off.
    completedDot->SetActive(look == completedDot);
    currentStepDot->SetActive(look == currentStepDot);
}

void StageProgressionDot::ShowWithAnimation(float /*duration*/, float delay) {
    // Set at once and not by the tween, so that the dot stays unseen during its delay.
    Object().SetLocalScale(0);
    Scale(&Object(), 1.0f, 0.5f).Eased(Ease::OutBack).Delay(delay);
}

} // namespace LookCloser
