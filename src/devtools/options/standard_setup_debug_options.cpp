#include "devtools/options/standard_setup_debug_options.h"

#include "devtools/options/service_lookup.h"
#include "devtools/panel/debug_option.h"
#include "engine/storage/preferences.h"
#include "extras/currency/currency_service.h"
#include "template/save/save_service.h"
#include "template/services/levels/level_service.h"
#include "template/services/scene_service.h"

using namespace devtools;
using namespace engine;
using namespace KivoGames;
using CurrencySystem::KivoCurrency;
using GameSystem::GameService;
using LevelSystem::LevelService;

namespace {

Ref<KivoCurrency> FirstCurrency() {
    const auto currencies = FindService<CurrencySystem::CurrencyService>();
    return currencies ? currencies->GetCurrency(0) : nullptr;
}

} // namespace

void StandardSetupDebugOptions::Describe(Fields<StandardSetupDebugOptions>& fields) {
    using Self = StandardSetupDebugOptions;
    fields.Action("ReloadGameScene", &Self::ReloadGameScene).Mark(ShownAs("Game", "Reload Game Scene"));
    fields.Action("ReloadGameSceneWithoutAds", &Self::ReloadGameSceneWithoutAds)
        .Mark(ShownAs("Game", "Reload Game Scene without Ads"));
    fields.Property("GameState", &Self::GameState, &Self::SetGameState).Mark(ShownAs("Game"));
    fields.Action("ClearPreferences", &Self::ClearPreferences).Mark(ShownAs("Save", "Clear Preferences"));
    fields.Action("DeleteSave", &Self::DeleteSave).Mark(ShownAs("Save", "Delete Save"));
    fields.Property("Currency", &Self::Currency, &Self::SetCurrency).Mark(ShownAs("Misc"));
    fields.Property("Level", &Self::Level, &Self::SetLevel).Mark(ShownAs("Misc"));
}

void StandardSetupDebugOptions::ReloadGameScene() {
    if (const auto scenes = NeededService<SceneService>()) {
        scenes->LoadGameScene();
    }
}

void StandardSetupDebugOptions::ReloadGameSceneWithoutAds() {
    if (const auto scenes = NeededService<SceneService>()) {
        scenes->CleanAndReload();
    }
}

GameSystem::GameState StandardSetupDebugOptions::GameState() const {
    const auto game = FindService<GameService>();
    return game ? game->CurrentGameState() : GameSystem::GameState::Failed;
}

void StandardSetupDebugOptions::SetGameState(GameSystem::GameState state) {
    if (const auto game = NeededService<GameService>()) {
        game->SetCurrentGameState(state);
    }
}

void StandardSetupDebugOptions::ClearPreferences() {
    Preferences().DeleteAll();
    Preferences().SaveNow();
    LogInfo("Preferences cleared!");
}

void StandardSetupDebugOptions::DeleteSave() {
    SaveSystem::SaveService::DeleteSave();
    LogInfo("Save data deleted!");
}

double StandardSetupDebugOptions::Currency() const {
    const Ref<KivoCurrency> currency = FirstCurrency();
    // A balance that was never stored reads 0. Asking for it would bring a warning each time that the panel looks,
    // and a look stores nothing.
    if (!currency || !SaveSystem::SaveService::Instance()->Has(currency->SaveKey())) {
        return 0;
    }
    return currency->Currency();
}

void StandardSetupDebugOptions::SetCurrency(double amount) {
    if (const Ref<KivoCurrency> currency = Needed(FirstCurrency())) {
        currency->SetCurrency(amount, false);
    }
}

int StandardSetupDebugOptions::Level() const {
    const auto levels = FindService<LevelService>();
    return levels ? levels->currentLevelNumber : 0;
}

void StandardSetupDebugOptions::SetLevel(int number) {
    if (const auto levels = NeededService<LevelService>()) {
        levels->currentLevelNumber = number;
    }
}
