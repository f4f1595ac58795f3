/*
 * Follows the flow's sub-step changes and switches one sprite between fully transparent and a
 * light veil.
 */
#include "gameplay/tools/naked_vision_mask_handler.h"

#include "gameplay/flow/flow_manager.h"
#include "template/extensions/graphic_extensions.h"

namespace LookCloser {

using namespace engine;

void NakedVisionMaskHandler::Describe(Fields<NakedVisionMaskHandler>& fields) {
    fields.Add("sr", &NakedVisionMaskHandler::sr).Required();
}

void NakedVisionMaskHandler::OnCreate() {
    FlowManager::Instance()->OnLevelSubStepChanged.Add(this, &NakedVisionMaskHandler::OnLevelSubStepChanged);
}

void NakedVisionMaskHandler::OnLevelSubStepChanged(const LevelStep& step, const SubStepList& /*subSteps*/) {
    if (step.uncoverLayerType == UncoverLayer::Type::NakedVision) {
        Activate();
        sr->masking = Masking::Inside;
    } else {
        Deactivate();
    }
}

void NakedVisionMaskHandler::SetVeiled(bool isVeiled) {
    constexpr float VEIL_ALPHA = 0.3f;
    // The alpha is written only when the state flips, so a run of steps of one kind leaves the
    // sprite alone. As isActive starts false, a first Deactivate keeps the alpha that the sprite
    // came with.
    if (std::exchange(isActive, isVeiled) != isVeiled) {
        KivoGames::SpriteExtensions::SetAlpha(*sr, isVeiled ? VEIL_ALPHA : 0);
    }
}

} // namespace LookCloser
