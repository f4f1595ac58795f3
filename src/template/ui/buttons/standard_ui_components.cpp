/*
 * Holds a label that takes the level number on enable and a button action that reloads the game
 * scene. The label's component listens to the level service from enable to disable, and that
 * listener only writes a log line.
 */
#include "template/ui/buttons/standard_ui_components.h"

#include "template/services/scene_service.h"

namespace KivoGames::StandardUiComponents {
using namespace engine;

void LevelIndicatorHandler::Describe(Fields<LevelIndicatorHandler>& fields) {
    fields.Add("levelText", &LevelIndicatorHandler::levelText).Required();
}

void LevelIndicatorHandler::OnEnable() {
    levels = LevelSystem::LevelService::Instance();
    levelText->text = fmt::format("Level {0}", levels->DisplayedLevelNumber());
    levels->OnLevelLoaded.Add(this, &LevelIndicatorHandler::OnLevelLoaded);
}

void LevelIndicatorHandler::OnDisable() {
    // The service may be gone before this component is disabled, and then there is nothing to
    // unsubscribe from.
    if (levels) {
        levels->OnLevelLoaded.Remove(this, &LevelIndicatorHandler::OnLevelLoaded);
    }
}

void LevelIndicatorHandler::OnLevelLoaded(const AssetRef<LevelSystem::ILevel>& level, Ref<Owner> /*levelRef*/) const {
    // Dereferenced so that typeid looks at the object and the log names its concrete class.
    const LevelSystem::ILevelController& controller = *levels->CurrentLevelController();
    LogInfo("Level {} loaded by {}", level->ID(), FullTypeName(typeid(controller)));
}

void RetryButtonHandler::Describe(Fields<RetryButtonHandler>& fields) {
    fields.Action("OnRetryButtonClick", &RetryButtonHandler::OnRetryButtonClick);
}

void RetryButtonHandler::OnRetryButtonClick() {
    SceneService::Instance()->LoadGameScene();
}

} // namespace KivoGames::StandardUiComponents
