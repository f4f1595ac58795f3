#pragma once

#include "template/services/base_service.h"

namespace KivoGames::DataSystem {

/// The player's saved progress within the game. Preferences that older versions wrote serve as its defaults.
class DataService final : public BaseService<DataService> {
public:
    static constexpr std::string_view LEVEL_STEP_KEY = "Kivo.Game.CurrentLevelStep";
    static constexpr std::string_view HINT_STEP_KEY = "Kivo.Game.CurrentHintStep";

    static void Describe(engine::Fields<DataService>& fields);

    void SetDefaults() override;

    bool toolTutorialShown = false;
    /// Free hints left; none at zero or below.
    int questionHints = 0;
    /// The highest level number whose start was reported; -1 for none.
    int lastLevelStartEventSent = -1;
    int currentLevelStep = 0;
    /// The sub-step within the current step.
    int currentHintStep = 0;
    /// The first-run tutorial is still to be shown.
    bool isNewUser = true;
};

} // namespace KivoGames::DataSystem
