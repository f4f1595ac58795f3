// The way through a level. Taps are judged in flow_manager_taps.cpp, lenses handled in flow_manager_lens.cpp.

#include "gameplay/flow/flow_manager.h"

#include "engine/core/game_time.h"
#include "gameplay/effects/composition_blur_handler.h"
#include "gameplay/effects/flowing_object.h"
#include "gameplay/flow/data_event_handler.h"
#include "gameplay/picture/control_handler.h"
#include "gameplay/popups/popup_tutorial.h"
#include "template/save/data_service.h"
#include "template/save/save_service.h"
#include "template/services/game_service.h"
#include "template/services/levels/level_service.h"
#include "template/services/scene_service.h"
#include "template/ui/popups/popup_service.h"

#include <array>

namespace LookCloser {

using namespace engine;
using KivoGames::SceneService;
using KivoGames::DataSystem::DataService;
using KivoGames::GameSystem::GameService;
using KivoGames::LevelSystem::LevelService;
using KivoGames::PopupSystem::PopupService;
using KivoGames::SaveSystem::SaveService;

namespace {

// Both ends are clamped: with three items, -1 gives the first and 7 the last. The list must not be
// empty, as at(0) would then throw. The result refers into the list and lives no longer than it
// does.
template <class T>
const T& ClampedAt(const std::vector<T>& list, int index) {
    return list.at(std::max(0, std::min(index, static_cast<int>(list.size()) - 1)));
}

void ShowTutorial(const AssetRef<TutorialData>& pages) {
    const Ref<PopupTutorial> popup = PopupService::Instance()->Create<PopupTutorial>();
    popup->activeTutorialData = pages;
    popup->Appear();
}

} // namespace

void FlowManager::Describe(Fields<FlowManager>& fields) {
    fields.Add("mainCamera", &FlowManager::mainCamera).Required();
    fields.Add("controlHandler", &FlowManager::controlHandler).Required();
    fields.Add("compositionHandler", &FlowManager::compositionHandler).Required();
    fields.Add("hintCircle", &FlowManager::hintCircle);
    fields.Add("hintCircleSecondary", &FlowManager::hintCircleSecondary);
    fields.Add("hintCross", &FlowManager::hintCross).Required();
    fields.Add("hintCircles", &FlowManager::hintCircles);
    // HandleTool looks lenses up by layer, so each layer other than Default that a level uses
    // needs an entry here.
    fields.Add("uncoverTools", &FlowManager::uncoverTools);
    fields.Add("hintParticleSpawnInterval", &FlowManager::hintParticleSpawnInterval);
    fields.Add("hintParticleAmountToSpawn", &FlowManager::hintParticleAmountToSpawn);
    fields.Add("flowingObjectTemplate", &FlowManager::flowingObjectTemplate).Required();
    fields.Add("xrayTutorialData", &FlowManager::xrayTutorialData).Required();
    fields.Add("beginningTutorialData", &FlowManager::beginningTutorialData).Required();
    fields.Action("UncoverToolActivateButtonPressed", &FlowManager::UncoverToolActivateButtonPressed);
}

// Prepares the level behind a full blur. The flow state stays Locked, and no question is asked
// until OnGameStarted arrives.
void FlowManager::Initialize() {
    loader = LevelService::Instance()->GetController<JsonLevelLoadController>();
    controlHandler->OnCompositionClicked.Add(this, &FlowManager::ControlHandler_OnCompositionClicked);

    currentLevel = loader->GetLevelAsset();
    // Added before the pictures are requested, so that a load which ends at once is not missed.
    compositionHandler->OnCompositionsLoaded.Add(this, &FlowManager::CompositionsLoaded);
    compositionHandler->SetCompositionGroup(currentLevel->compositionContainerGroup);
    compositionHandler->SetCompositions(currentLevel->compositionRef, controlHandler);
    GameService::Instance()->OnGameStarted.Add(this, &FlowManager::GameStarted);
    SaveService::Instance()->OnRestored.Add(this, &FlowManager::SaveRestored);

    DataService& data = *DataService::Instance();
    if (CurrentLevelStep().IsMultiple()) {
        // What was found is not saved, so a search begins again.
        data.currentHintStep = 0;
    }
    // The blur handler is reached through the container group, so the group has to be set by now.
    ShowBlur(false);
    // The flag is cleared as it is read, which keeps the tutorial from opening again on the next
    // start.
    if (std::exchange(data.isNewUser, false)) {
        ShowBeginningTutorial();
    }
}

const LevelStep& FlowManager::CurrentLevelStep() const {
    return ClampedAt(currentLevel->levelSteps, DataService::Instance()->currentLevelStep);
}

// After the last find of a step the cursor equals the number of sub-steps, until the step
// advances. With three sub-steps and a cursor of 3 this still gives the third.
const SubStepRef& FlowManager::CurrentLevelSubStep() const {
    return ClampedAt(CurrentLevelStep().predefinedLevelSubSteps, DataService::Instance()->currentHintStep);
}

// Works from the list of finds and not from the cursor, because a search may be answered in any
// order. The level's own list is copied and stays whole.
SubStepList FlowManager::SubStepsLeft() const {
    SubStepList left = CurrentLevelStep().predefinedLevelSubSteps;
    std::erase_if(left, [this](const SubStepRef& subStep) { return Contains(levelSubstepsFound, subStep); });
    return left;
}

void FlowManager::SetGameFlowState(LookCloser::GameFlowState state) {
    // Once the progress has been replaced, a late request for another state must not open play
    // again.
    if (isReplaced) {
        state = GameFlowState::Locked;
    }
    // The exchange yields the old state, so the pictures are touched only when the state really
    // changes.
    if (std::exchange(gameFlowState, state) != state) {
        ApplyControlLock();
    }
}

void FlowManager::ApplyControlLock() {
    for (const Ref<Composition>& picture : compositionHandler->GetCompositions()) {
        picture->SetControlsLocked(gameFlowState == GameFlowState::Locked);
    }
}

void FlowManager::CompositionsLoaded() {
    // Play does not wait for the pictures, so they may have missed all of this.
    ApplyControlLock();
    ApplyToolToPictures();
}

void FlowManager::GameStarted() {
    // This comes first because a saved cursor may stand at the end of a finished step. The step
    // then advances, and the lens is chosen for the new one. If that has already happened,
    // HandleTool finds the same template and keeps the lens.
    SetCompositionHandlerHint();
    HandleTool();
    HideBlur();
}

void FlowManager::SaveRestored(const std::vector<std::string>& changedKeys) {
    constexpr std::array progress{LevelService::LEVEL_NUMBER_KEY, DataService::LEVEL_STEP_KEY,
                                  DataService::HINT_STEP_KEY};
    // A restore that leaves the level and both cursors alone does not disturb play.
    if (std::ranges::find_first_of(changedKeys, progress) == changedKeys.end()) {
        return;
    }
    // What has been found here, and the move that a find or an advert has still to make, belong to the progress that
    // the file replaced. The level is loaded again instead, which puts the new cursors right as a start does.
    isReplaced = true;
    SetGameFlowState(GameFlowState::Locked);
    SceneService::Instance()->LoadGameSceneWithoutAds();
}

// Play passes through here at the start and after each find, once the cursor has been moved on.
void FlowManager::SetCompositionHandlerHint() {
    // A delay or an advert begun earlier may still call back, and must not move the restored
    // cursors.
    if (isReplaced) {
        return;
    }
    const DataService& data = *DataService::Instance();
    // In a search for three things, a cursor of 2 asks for the next find and a cursor of 3 ends
    // the step.
    if (data.currentHintStep < CurrentLevelStep().SubStepCount()) {
        ActivateSubStep();
    } else {
        AdvanceStep();
    }
    hintActivationTime = static_cast<float>(Time().UnscaledNow());
    // Read after a possible advance, so the new step decides. A search keeps the player's zoom
    // between finds, except in the first step of a level.
    if (!CurrentLevelStep().IsMultiple() || data.currentLevelStep == 0) {
        ResetAllZooms();
    }
}

void FlowManager::ActivateSubStep() {
    const DataService& data = *DataService::Instance();
    const bool isSearch = CurrentLevelStep().IsMultiple();
    compositionHandler->activeLevelSubStep = CurrentLevelSubStep();
    // The question of a search stays the same from find to find, so it is announced here only at
    // the start. Later steps are announced by AdvanceStep.
    if (!isSearch || !isInitialHintEventFired) {
        AnnounceQuestion();
    }
    // A level resumed part of the way through sends no start event. The flag must be raised after
    // this test and the one above, as both rely on it.
    if (!isInitialHintEventFired && data.currentLevelStep == 0 && data.currentHintStep == 0) {
        DataEventHandler::SendLevelStart();
    }
    isInitialHintEventFired = true;
    DataEventHandler::SendSubStepStart();
    // A search takes taps again at once. For a single question the flow state is left as it is.
    if (isSearch) {
        SetGameFlowState(GameFlowState::Active);
    }
}

void FlowManager::AdvanceStep() {
    DataService& data = *DataService::Instance();
    // The cursor moves first, because HandleTool and the events below read the step through it.
    ++data.currentLevelStep;
    compositionHandler->KillHintVisualizers();
    // Finds are counted for one step; old ones would distort SubStepsLeft and the reported count.
    levelSubstepsFound.clear();
    if (data.currentLevelStep < currentLevel->StepCount()) {
        HandleTool();
        // Reset before the event is sent, since the event reports this cursor.
        data.currentHintStep = 0;
        DataEventHandler::SendSubStepStart();
        AnnounceQuestion();
        wrongClickCount = wrongClickCountForAd = 0;
    } else {
        // Back onto the last step, so that the completion event reports a real one: with four
        // steps the cursor goes from 4 to 3.
        data.currentLevelStep = currentLevel->StepCount() - 1;
        DataEventHandler::SendLevelComplete();
        OnLevelCompleted(*currentLevel);
    }
}

void FlowManager::AnnounceQuestion() {
    // A single question's list is its one sub-step.
    OnLevelSubStepChanged(CurrentLevelStep(), CurrentLevelStep().predefinedLevelSubSteps);
}

void FlowManager::ResetAllZooms() {
    for (const Ref<Composition>& picture : compositionHandler->GetCompositions()) {
        picture->ZoomToWithAnimation(1, {}, {});
    }
}

void FlowManager::ShowBlur(bool withAnimation) {
    compositionHandler->compositionContainerGroup->compositionBlurHandler->ShowBlur(withAnimation);
}

void FlowManager::HideBlur() {
    compositionHandler->compositionContainerGroup->compositionBlurHandler->HideBlur(true);
}

void FlowManager::ShowBeginningTutorial() {
    ShowTutorial(beginningTutorialData);
}

void FlowManager::ShowXrayTutorial() {
    ShowTutorial(xrayTutorialData);
}

void FlowManager::FillStateDictionary(providers::EventParameters& parameters, bool shouldAddInGameData) const {
    const DataService& data = *DataService::Instance();
    loader->FillStateDictionary(parameters);
    parameters.emplace_back("levelStepNumber", data.currentLevelStep);
    parameters.emplace_back("levelStepType", std::string(NameOf(CurrentLevelStep().LevelType())));
    parameters.emplace_back("subStepNumber", data.currentHintStep);
    if (!shouldAddInGameData) {
        return;
    }
    parameters.emplace_back("subStepFoundCount", static_cast<int>(levelSubstepsFound.size()));
    // Keys count from 1 in the order found, padded to four digits: subStepFound_0001,
    // subStepFound_0002.
    for (int number = 0; const SubStepRef& found : levelSubstepsFound) {
        parameters.emplace_back(fmt::format("subStepFound_{:04}", ++number), found->ToString());
    }
    parameters.emplace_back("wrongClickCount", wrongClickCount);
    // Seconds since the question was asked or, in a search, since the last find. Unscaled time
    // keeps running when the game's time scale changes.
    const float elapsed = static_cast<float>(Time().UnscaledNow()) - hintActivationTime;
    parameters.emplace_back("subStepElapsedTime", double{elapsed});
}

} // namespace LookCloser
