/*
 * Ties the game's progress fields to their keys in the save data and works out their starting
 * values. Describe lists the fields with their keys, and SetDefaults fills the same fields from
 * the older preferences, whose names lack the "Kivo.Game." prefix.
 */
#include "template/save/data_service.h"

#include "engine/storage/preferences.h"
#include "framework/kivo_framework.h"

namespace KivoGames::DataSystem {
using SaveSystem::SavedAs;

// The keys name values in existing saves, so changing one leaves the value stored under the old
// key unread.
void DataService::Describe(engine::Fields<DataService>& fields) {
    fields.Add("toolTutorialShown", &DataService::toolTutorialShown).Mark(SavedAs("Kivo.Game.ToolTutorialShown"));
    fields.Add("questionHints", &DataService::questionHints).Mark(SavedAs("Kivo.Game.QuestionHints"));
    fields.Add("lastLevelStartEventSent", &DataService::lastLevelStartEventSent)
        .Mark(SavedAs("Kivo.Game.LastLevelStartEventSent"));
    fields.Add("currentLevelStep", &DataService::currentLevelStep).Mark(SavedAs(std::string(LEVEL_STEP_KEY)));
    fields.Add("currentHintStep", &DataService::currentHintStep).Mark(SavedAs(std::string(HINT_STEP_KEY)));
    fields.Add("isNewUser", &DataService::isNewUser).Mark(SavedAs("Kivo.Game.IsNewUser"));
}

void DataService::SetDefaults() {
    const engine::PreferenceStore& older = engine::Preferences();
    toolTutorialShown = older.GetInt("ToolTutorialShown", 0) != 0;
    // Without an older value, the count of free hints comes from the settings.
    questionHints = older.GetInt("QuestionHints", Framework::KivoFramework::Settings().FreeHintCount);
    lastLevelStartEventSent = older.GetInt("LastLevelStartEventSent", -1);
    currentLevelStep = older.GetInt("CurrentLevelStep", 0);
    currentHintStep = older.GetInt("CurrentHintStep", 0);
    // The test is the reverse of the one for toolTutorialShown: an absent or zero preference means
    // a new user, and any other number a returning one.
    isNewUser = older.GetInt("IsNewUser", 0) == 0;
}

} // namespace KivoGames::DataSystem
