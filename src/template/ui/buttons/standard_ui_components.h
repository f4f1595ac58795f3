#pragma once

#include "engine/ui/label.h"
#include "template/services/levels/level_service.h"

namespace KivoGames::StandardUiComponents {

/// Shows the number of the level, as it is when the component is enabled.
class LevelIndicatorHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<LevelIndicatorHandler>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoaded(const engine::AssetRef<LevelSystem::ILevel>& level, engine::Ref<engine::Owner> levelRef) const;

    engine::Ref<engine::Label> levelText;
    engine::Ref<LevelSystem::LevelService> levels;
};

/// Lets a button in scene data reload the game scene.
class RetryButtonHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<RetryButtonHandler>& fields);

    void OnRetryButtonClick();
};

} // namespace KivoGames::StandardUiComponents
