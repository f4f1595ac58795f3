/*
 * Moves the game between its states and counts the games started, won and failed. The operations
 * that count change their numbers first, then set the state, then raise their own event, so
 * listeners already see the new values. A win also advances the level and data services, and saves
 * once its listeners have run.
 */
#include "template/services/game_service.h"

#include "engine/core/math.h"
#include "template/save/data_service.h"
#include "template/save/save_service.h"
#include "template/services/levels/level_service.h"

namespace KivoGames::GameSystem {
using SaveSystem::SavedAs;

// The SavedAs strings are the keys of the stored counts. Under a changed key, the count that a
// player already has would not be found.
void GameService::Describe(engine::Fields<GameService>& fields) {
    fields.Add("gamesStarted", &GameService::gamesStarted).Mark(SavedAs("Kivo.Game.GamesStarted"));
    fields.Add("gamesWon", &GameService::gamesWon).Mark(SavedAs("Kivo.Game.GamesWon"));
    fields.Add("gamesFailed", &GameService::gamesFailed).Mark(SavedAs("Kivo.Game.GamesFailed"));
    fields.Action("StartGame", &GameService::StartGame);
    fields.Action("PauseGame", &GameService::PauseGame);
    fields.Action("ResumeGame", &GameService::ResumeGame);
    fields.Action("WinGame", &GameService::WinGame);
    fields.Action("FailGame", &GameService::FailGame);
}

void GameService::SetCurrentGameState(GameState state) {
    // Stored before the event, so a listener that calls CurrentGameState gets the same state as
    // its argument.
    currentGameState = state;
    OnGameStateChanged(state);
}

void GameService::InitGame() {
    SetCurrentGameState(GameState::Ready);
    OnGameReady();
}

void GameService::StartGame() {
    gamesStarted = engine::OneMore(gamesStarted);
    SetCurrentGameState(GameState::Playing);
    OnGameStarted();
}

void GameService::PauseGame() {
    SetCurrentGameState(GameState::Paused);
    OnGamePaused();
}

void GameService::ResumeGame() {
    // Unlike StartGame, this leaves gamesStarted alone: a game that is paused and resumed twice
    // still counts once.
    SetCurrentGameState(GameState::Playing);
    OnGameResumed();
}

void GameService::WinGame() {
    // A reference into the level service, so the next line changes that service's own field.
    int& levelNumber = LevelSystem::LevelService::Instance()->currentLevelNumber;
    levelNumber = engine::OneMore(levelNumber);
    DataSystem::DataService& data = *DataSystem::DataService::Instance();
    data.currentLevelStep = 0;
    data.currentHintStep = 0;
    gamesWon = engine::OneMore(gamesWon);
    SetCurrentGameState(GameState::Won);
    OnGameWon();
    // A level won is progress that a crash must not take back.
    SaveSystem::SaveService& save = *SaveSystem::SaveService::Instance();
    // SaveAll must come first: it brings the fields into memory, and the write takes the memory to
    // the file. In the other order the file would lack this win.
    save.SaveAll();
    save.WriteWithoutWaiting();
}

void GameService::FailGame() {
    gamesFailed = engine::OneMore(gamesFailed);
    SetCurrentGameState(GameState::Failed);
    OnGameFailed();
}

} // namespace KivoGames::GameSystem
