#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

/// One step of the level in the row under the stage text.
class StageProgressionDot final : public engine::Component {
public:
    static void Describe(engine::Fields<StageProgressionDot>& fields);

    void SetCompleted() { ShowOnly(completedDot); }
    void SetCurrent() { ShowOnly(currentStepDot); }
    void SetDisabled() { ShowOnly({}); }
    /// The entrance always lasts half a second, whatever the duration.
    void ShowWithAnimation(float duration, float delay);

private:
    void ShowOnly(engine::Ref<engine::SceneObject> look);

    engine::Ref<engine::SceneObject> completedDot;
    engine::Ref<engine::SceneObject> currentStepDot;
};

} // namespace LookCloser
