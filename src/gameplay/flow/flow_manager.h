#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "gameplay/level/json_level_load_controller.h"
#include "gameplay/level/tutorial_data.h"
#include "gameplay/picture/composition_actor.h"
#include "gameplay/tools/tool_dictionaries.h"
#include "template/services/base_service.h"

namespace LookCloser {

class CompositionHandler;
class ControlHandler;
class FlowingObject;

enum class GameFlowState {
    /// Taps, hints and skips are accepted.
    Active,
    /// A right answer is being shown.
    Inactive,
    /// The question is changing, or the game has not started. The pictures can't be zoomed or panned.
    Locked,
};

constexpr auto EnumNames(GameFlowState) {
    return engine::Names("Active", "Inactive", "Locked");
}

/// The keeper of the rules: it leads through the steps of a level, judges taps, and places markers and lenses.
class FlowManager final : public KivoGames::BaseService<FlowManager> {
public:
    static void Describe(engine::Fields<FlowManager>& fields);

    void Initialize() override;

    /// With the sub-steps now asked for.
    engine::Event<const LevelStep&, const SubStepList&> OnLevelSubStepChanged;
    engine::Event<const SubStepRef&> OnLevelSubStepFound;
    engine::Event<const Level&> OnLevelCompleted;
    /// With the tap's screen position.
    engine::Event<engine::Vec2> OnWrongClick;
    /// With the range of the particle count.
    engine::Event<engine::Vec2> OnCorrectClick;

    // The saved cursors, clamped to the level.
    const LevelStep& CurrentLevelStep() const;
    const SubStepRef& CurrentLevelSubStep() const;
    /// The sub-steps of the current step that are not in `levelSubstepsFound`.
    SubStepList SubStepsLeft() const;

    LookCloser::GameFlowState GameFlowState() const { return gameFlowState; }
    void SetGameFlowState(LookCloser::GameFlowState state);

    /// Judges a tap. A forced one is the game's own, and is taken in any flow state.
    void ControlHandler_OnCompositionClicked(engine::Vec2 touchPosition, const HitSubStepAreas& hitHintAreas,
                                             bool force, bool withDelay);
    /// Finds what is left of the current step.
    void SkipStep();
    /// The first area that answers the sub-step; not valid when there is none.
    HitSubStepArea CreateManualHitHintArea(const SubStepRef& subStep) const;

    /// Empty on a step that needs no lens.
    engine::Ref<UncoverTool> ActiveUncoverTool() const { return activeUncoverTool; }
    /// Puts the lens away, or brings it back.
    void UncoverToolActivateButtonPressed();

    void ShowBlur(bool withAnimation);
    void HideBlur();
    void ShowBeginningTutorial();
    void ShowXrayTutorial();

    void FillStateDictionary(providers::EventParameters& parameters, bool shouldAddInGameData) const;

    UncoverToolsDictionary uncoverTools;
    /// Those of the current step, in the order found.
    SubStepList levelSubstepsFound;

private:
    void GameStarted();
    /// The level in play must agree with the progress read back from the file.
    void SaveRestored(const std::vector<std::string>& changedKeys);
    /// Asks for the sub-step at the cursor or, when the step is done, moves on.
    void SetCompositionHandlerHint();
    void ActivateSubStep();
    void AdvanceStep();
    void AnnounceQuestion();
    void ResetAllZooms();
    void ApplyControlLock();
    void CompositionsLoaded();

    bool Answers(const HitSubStepArea& hit) const;
    void AcceptAnswer(const HitSubStepArea& hit, engine::Vec3 tapPoint, bool force, bool withDelay);
    void RejectAnswer(engine::Vec2 touchPosition, engine::Vec3 tapPoint);
    void ContinueAfterFind();
    engine::Ref<SubStepVisualizer> PlaceFoundMarker(const HitSubStepArea& hit, engine::Vec3 position);
    void SendParticlesToDot(engine::Vec3 from);
    int GetMaxSafeOrder() const;

    void HandleTool();
    /// An empty template leaves no lens.
    void ReplaceTool(engine::Ref<UncoverTool> toolTemplate);
    /// Makes the pictures' layers and answer areas match the lens, or the lack of one.
    void ApplyToolToPictures();
    void ActiveUncoverToolAppearCompleteSingleFire();

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<ControlHandler> controlHandler;
    engine::Ref<CompositionHandler> compositionHandler;
    engine::Ref<SubStepVisualizer> hintCircle;
    engine::Ref<SubStepVisualizer> hintCircleSecondary;
    engine::Ref<SubStepVisualizer> hintCross;
    HintCirclesDictionary hintCircles;
    engine::Vec2 hintParticleSpawnInterval{0.05f, 0.15f};
    engine::Vec2i hintParticleAmountToSpawn{30, 40};
    engine::Ref<FlowingObject> flowingObjectTemplate;
    engine::AssetRef<TutorialData> xrayTutorialData;
    engine::AssetRef<TutorialData> beginningTutorialData;

    engine::Ref<JsonLevelLoadController> loader;
    engine::AssetRef<Level> currentLevel;
    engine::Ref<UncoverTool> activeUncoverToolTemplate;
    engine::Ref<UncoverTool> activeUncoverTool;
    engine::Sequence hintFoundDelaySequence;
    LookCloser::GameFlowState gameFlowState = GameFlowState::Locked;
    bool isInitialHintEventFired = false;
    /// The file has replaced the progress of this level, which waits, locked, to be loaded again.
    bool isReplaced = false;
    int wrongClickCount = 0;
    /// Also begins again after the advert that it brought on.
    int wrongClickCountForAd = 0;
    float hintActivationTime = 0;
};

} // namespace LookCloser
