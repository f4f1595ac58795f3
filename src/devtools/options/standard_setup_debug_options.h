#pragma once

#include "template/services/game_service.h"

/// The state of the game and what is stored of it.
class StandardSetupDebugOptions {
public:
    static void Describe(engine::Fields<StandardSetupDebugOptions>& fields);
    static void Initialize() {}

    void ReloadGameScene();
    void ReloadGameSceneWithoutAds();
    /// Failed when there is no game.
    KivoGames::GameSystem::GameState GameState() const;
    void SetGameState(KivoGames::GameSystem::GameState state);

    void ClearPreferences();
    void DeleteSave();

    /// The balance of the first currency.
    double Currency() const;
    void SetCurrency(double amount);
    int Level() const;
    /// Nothing on the screen changes until the next level is chosen.
    void SetLevel(int number);
};
