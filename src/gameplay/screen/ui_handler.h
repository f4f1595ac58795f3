#pragma once

#include "gameplay/level/level_step.h"
#include "template/services/base_service.h"

namespace KivoGames::GameSystem {
class GameService;
}

namespace LookCloser {

class BottomMenuHandler;
class HintReminder;
class Level;
class QuestionHandler;
class StageProgressionHandler;

/// The gameplay screen: it turns the flow manager's events into what the player sees, sells hints and skips, and
/// ends the level. Callbacks may be empty.
class UIHandler final : public KivoGames::BaseService<UIHandler> {
public:
    static void Describe(engine::Fields<UIHandler>& fields);

    void Initialize() override;
    void DeInitialize() override;

    void OnPlayButtonClick();
    void HintButtonPress();
    /// A hint is free while the player has some left, and otherwise costs an advert at that placement.
    /// `onComplete` follows only a hint that was paid for.
    void QuestionHintPressed(const std::string& placement, engine::Callback onComplete);
    /// A skip always costs an advert.
    void SkipQuestion();
    /// Restarts the idle timers and refreshes the buttons' prices.
    void ResetHintTimer();

    /// In the world.
    engine::Vec3 GetStageProgressionDotPosition(int index) const;

    void LevelSubStepChanged(const SubStepList& newSubStep, const LevelStep& step, engine::Callback onShowCompleted);
    void LevelSubStepFound(const SubStepRef& levelSubStep);
    void LevelCompleted(const std::string& completeText);
    void WrongClick();

    /// The dots have made their entrance.
    engine::Event<> OnStageProgressionComplete;

private:
    void GameStarted();
    void FlowManager_OnLevelSubStepChanged(const LevelStep& step, const SubStepList& newLevelSubSteps);
    void FlowManager_OnLevelSubStepFound(const SubStepRef& levelSubStep);
    void FlowManager_OnWrongClick();
    void FlowManager_OnLevelCompleted(const Level& completedLevel);
    /// Spends a hint and shows it. With nothing left to hint at it does neither, and returns false.
    bool ShowQuestionHint();

    engine::Ref<StageProgressionHandler> stageProgession;
    engine::Ref<QuestionHandler> questionHandler;
    engine::Ref<BottomMenuHandler> bottomMenuHandler;
    engine::Ref<engine::SceneObject> backgroundButton;
    engine::Ref<HintReminder> hintReminder;
    engine::Ref<KivoGames::GameSystem::GameService> game;

    /// The question panel has finished its first reveal.
    bool hasShown = false;
    bool isClicked = false;
};

} // namespace LookCloser
