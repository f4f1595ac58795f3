#pragma once

#include "engine/render/sprite_renderer.h"
#include "gameplay/level/level_step.h"

namespace LookCloser {

/// Lays a veil over the pictures for as long as the step is one for naked vision.
class NakedVisionMaskHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<NakedVisionMaskHandler>& fields);

    void OnLevelSubStepChanged(const LevelStep& step, const SubStepList& subSteps);
    void Activate() { SetVeiled(true); }
    void Deactivate() { SetVeiled(false); }

private:
    void OnCreate() override;
    void SetVeiled(bool isVeiled);

    engine::Ref<engine::SpriteRenderer> sr;
    bool isActive = false;
};

} // namespace LookCloser
