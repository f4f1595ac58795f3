/*
 * Starts the hands animation once the popup has fully appeared, and loads the game scene when the
 * button is tapped.
 */
#include "gameplay/popups/popup_complete.h"

#include "template/services/scene_service.h"

#include <utility>

namespace LookCloser {

void PopupComplete::Describe(engine::Fields<PopupComplete>& fields) {
    fields.Base<BasePopup>();
    fields.Add("completeText", &PopupComplete::completeText).Required();
    fields.Add("handsAnimator", &PopupComplete::handsAnimator).Required();
    fields.Action("NextLevelButtonTap", &PopupComplete::NextLevelButtonTap);
}

void PopupComplete::AppearCompleted() {
    BasePopup::AppearCompleted();
    handsAnimator->SetTrigger("Start");
}

void PopupComplete::NextLevelButtonTap() {
    // The exchange returns the old value and sets the flag in one step, so a second tap during
    // loading starts no second load.
    if (!std::exchange(isClicked, true)) {
        KivoGames::SceneService::Instance()->LoadGameScene();
    }
}

} // namespace LookCloser
