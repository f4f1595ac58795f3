/*
 * Subscribes to the flow's step changes on start and pops the lens button in or shrinks it away,
 * depending on whether the step's uncover layer is something other than Default.
 */
#include "gameplay/screen/lens_button_handler.h"

#include "engine/tween/motions.h"
#include "gameplay/flow/flow_manager.h"
#include "gameplay/screen/bottom_menu_handler.h"

namespace LookCloser {

using namespace engine;

void LensButtonHandler::Describe(Fields<LensButtonHandler>& fields) {
    fields.Add("lensButton", &LensButtonHandler::lensButton).Required();
}

void LensButtonHandler::OnStart() {
    FlowManager::Instance()->OnLevelSubStepChanged.Add(this, &LensButtonHandler::FollowStep);
}

void LensButtonHandler::FollowStep() {
    const bool hasLens = FlowManager::Instance()->CurrentLevelStep().uncoverLayerType != UncoverLayer::Type::Default;
    // Compares with what is on screen, so consecutive steps of the same kind don't replay the
    // animation.
    if (hasLens == lensButton->IsActiveSelf()) {
        return;
    }
    if (hasLens) {
        PopIn(*lensButton, 0.25f);
    } else {
        Scale(lensButton, 0.0f, 0.25f).Eased(Ease::InBack).OnComplete(this, [this] { lensButton->SetActive(false); });
    }
}

} // namespace LookCloser
