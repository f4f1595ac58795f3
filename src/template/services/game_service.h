#pragma once

#include "template/services/base_service.h"

namespace KivoGames::GameSystem {

enum class GameState { Ready, Playing, Paused, Won, Failed };

constexpr auto EnumNames(GameState) {
    return engine::Names("Ready", "Playing", "Paused", "Won", "Failed");
}

/// Holds the state of the game and counts the games played. Every operation works from any state, and raises
/// OnGameStateChanged before its own event.
class GameService final : public BaseService<GameService> {
public:
    static void Describe(engine::Fields<GameService>& fields);

    void Initialize() override { InitGame(); }

    GameState CurrentGameState() const { return currentGameState; }
    /// Announces the state even when it is no change.
    void SetCurrentGameState(GameState state);

    bool IsGamePlaying() const { return currentGameState == GameState::Playing; }
    bool IsGamePaused() const { return currentGameState == GameState::Paused; }
    bool IsGameWon() const { return currentGameState == GameState::Won; }
    bool IsGameFailed() const { return currentGameState == GameState::Failed; }

    void InitGame();
    void StartGame();
    void PauseGame();
    void ResumeGame();
    /// Also moves the saved progress on to the start of the next level, and writes it to the file.
    void WinGame();
    void FailGame();

    engine::Event<> OnGameReady;
    engine::Event<> OnGameStarted;
    engine::Event<> OnGamePaused;
    engine::Event<> OnGameResumed;
    /// For a game to raise; the template does not.
    engine::Event<> OnGameEnded;
    engine::Event<> OnGameWon;
    engine::Event<> OnGameFailed;
    engine::Event<GameState> OnGameStateChanged;

    int gamesStarted = 0;
    int gamesWon = 0;
    int gamesFailed = 0;

private:
    GameState currentGameState = GameState::Ready;
};

} // namespace KivoGames::GameSystem
