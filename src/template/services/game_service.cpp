#include "template/services/game_service.h"

#include "template/save/data_service.h"
#include "template/services/levels/level_service.h"

namespace KivoGames::GameSystem {
using SaveSystem::SavedAs;

namespace {

/// A count comes from the save file, where it may be anything.
void CountOne(int& count) {
    if (count < std::numeric_limits<int>::max()) {
        ++count;
    }
}

} // namespace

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
    currentGameState = state;
    OnGameStateChanged(state);
}

void GameService::InitGame() {
    SetCurrentGameState(GameState::Ready);
    OnGameReady();
}

void GameService::StartGame() {
    CountOne(gamesStarted);
    SetCurrentGameState(GameState::Playing);
    OnGameStarted();
}

void GameService::PauseGame() {
    SetCurrentGameState(GameState::Paused);
    OnGamePaused();
}

void GameService::ResumeGame() {
    SetCurrentGameState(GameState::Playing);
    OnGameResumed();
}

void GameService::WinGame() {
    CountOne(LevelSystem::LevelService::Instance()->currentLevelNumber);
    DataSystem::DataService& data = *DataSystem::DataService::Instance();
    data.currentLevelStep = 0;
    data.currentHintStep = 0;
    CountOne(gamesWon);
    SetCurrentGameState(GameState::Won);
    OnGameWon();
}

void GameService::FailGame() {
    CountOne(gamesFailed);
    SetCurrentGameState(GameState::Failed);
    OnGameFailed();
}

} // namespace KivoGames::GameSystem
