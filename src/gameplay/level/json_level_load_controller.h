#pragma once

#include "gameplay/level/level.h"
#include "providers/analytics/event_parameters.h"
#include "template/services/levels/base_level_controller.h"

namespace LookCloser {

/// The level service's controller for this game's levels. It keeps the saved cursors within the level and counts
/// the progress dots.
class JsonLevelLoadController final : public KivoGames::LevelSystem::BaseLevelController<Level> {
public:
    /// Repairs the cursors, which a run that ended between a find and what follows it leaves past the end.
    void LoadLevel() override;
    void UnloadLevel() override {}

    engine::AssetRef<Level> GetLevelAsset() const { return CurrentLevel(); }

    /// How many progress dots are completed at that cursor.
    int GetProgression(int levelStep, int hintStep) const;
    int GetProgressionCount() const;

    void FillStateDictionary(providers::EventParameters& parameters) const;

    // Each tells whether it moved a cursor on.
    bool VerifyLevelStepData();
    bool VerifyHintStepData();
};

} // namespace LookCloser
