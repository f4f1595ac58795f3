/*
 * Connects the flow manager, the game service and the menu buttons with the question panel, the
 * dots, the popups and the haptics. Initialize builds the dots and subscribes; after that a flow
 * event reaches its FlowManager_ method, which calls a public method for the visible part and adds
 * the effects around it. A new question locks the game until its panel has opened, and hint and
 * skip requests are dropped unless the game is active. A hint is paid for from the saved stock or
 * with a rewarded video, a skip with a video alone.
 */
#include "gameplay/screen/ui_handler.h"

#include "engine/core/math.h"
#include "framework/kivo_framework.h"
#include "gameplay/flow/data_event_handler.h"
#include "gameplay/flow/flow_manager.h"
#include "gameplay/popups/popup_complete.h"
#include "gameplay/popups/popup_hint.h"
#include "gameplay/screen/bottom_menu_handler.h"
#include "gameplay/screen/hint_reminder.h"
#include "gameplay/screen/question/question_handler.h"
#include "gameplay/screen/stage_progression_handler.h"
#include "template/extensions/sequence_extensions.h"
#include "template/save/data_service.h"
#include "template/services/game_service.h"
#include "template/services/haptic_service.h"
#include "template/services/levels/level_service.h"
#include "template/ui/popups/popup_service.h"

namespace LookCloser {

using namespace engine;
using KivoGames::DataSystem::DataService;
using KivoGames::Framework::KivoFramework;
using KivoGames::GameSystem::GameService;
using KivoGames::HapticSystem::HapticService;
using KivoGames::LevelSystem::LevelService;
using KivoGames::PopupSystem::PopupService;
using providers::HapticType;

namespace {

// False during a change of question, because the state stays Locked until the panel has opened.
bool AcceptsRequests() {
    return FlowManager::Instance()->GameFlowState() == GameFlowState::Active;
}

/// Null when all is found, as it can be by the time that an advert has been watched. Only a search draws.
SubStepRef ChooseSubStepToHintAt() {
    if (GameService::Instance()->IsGameWon()) {
        return nullptr;
    }
    const FlowManager& flow = *FlowManager::Instance();
    const SubStepList left = flow.SubStepsLeft();
    if (left.empty()) {
        return nullptr;
    }
    return flow.CurrentLevelStep().IsMultiple() ? KivoGames::SequenceExtensions::GetRandom(left)
                                                : flow.CurrentLevelSubStep();
}

} // namespace

void UIHandler::Describe(Fields<UIHandler>& fields) {
    fields.Add("stageProgession", &UIHandler::stageProgession).Required();
    fields.Add("questionHandler", &UIHandler::questionHandler).Required();
    fields.Add("bottomMenuHandler", &UIHandler::bottomMenuHandler).Required();
    fields.Add("backgroundButton", &UIHandler::backgroundButton).Required();
    fields.Add("hintReminder", &UIHandler::hintReminder).Required();
    fields.Action("OnPlayButtonClick", &UIHandler::OnPlayButtonClick);
}

void UIHandler::Initialize() {
    BaseService::Initialize();

    bottomMenuHandler->Initialize();
    bottomMenuHandler->OnSkipClicked.Add(this, &UIHandler::SkipQuestion);
    bottomMenuHandler->OnHintClicked.Add(this, &UIHandler::HintButtonPress);

    const auto loader = LevelService::Instance()->GetController<JsonLevelLoadController>();
    // The dots must exist before the entrance, which animates only those already created.
    stageProgession->CreateDots(loader->GetProgressionCount());
    stageProgession->ShowWithAnimation(WhileAlive(this, [this] {
        questionHandler->ShowText();
        OnStageProgressionComplete();
    }));

    // Kept so that DeInitialize unsubscribes from this same object, and skips that when Initialize
    // has not run.
    game = GameService::Instance();
    game->OnGameStarted.Add(this, &UIHandler::GameStarted);
    const auto flow = FlowManager::Instance();
    flow->OnLevelSubStepChanged.Add(this, &UIHandler::FlowManager_OnLevelSubStepChanged);
    flow->OnLevelCompleted.Add(this, &UIHandler::FlowManager_OnLevelCompleted);
    flow->OnWrongClick.Add(this, &UIHandler::FlowManager_OnWrongClick);
    flow->OnLevelSubStepFound.Add(this, &UIHandler::FlowManager_OnLevelSubStepFound);
}

void UIHandler::DeInitialize() {
    BaseService::DeInitialize();
    // The flow manager dies with this scene; the game service outlives it.
    if (game) {
        game->OnGameStarted.Remove(this, &UIHandler::GameStarted);
    }
}

void UIHandler::OnPlayButtonClick() {
    // The flag is never set back, so only the first click starts the game.
    if (isClicked) {
        return;
    }
    GameService::Instance()->StartGame();
    isClicked = true;
    backgroundButton->SetActive(false);
}

void UIHandler::GameStarted() {
    bottomMenuHandler->GameStart();
    hintReminder->GameStart();
}

void UIHandler::FlowManager_OnLevelSubStepChanged(const LevelStep& step, const SubStepList& newLevelSubSteps) {
    const auto flow = FlowManager::Instance();
    flow->ShowBlur(true);
    // Locked before the movement starts, and Active again in its callback. If another change
    // interrupts the movement, this callback is dropped and the later change's callback unlocks
    // the game instead.
    flow->SetGameFlowState(GameFlowState::Locked);
    LevelSubStepChanged(newLevelSubSteps, step, [flow] {
        flow->SetGameFlowState(GameFlowState::Active);
        flow->HideBlur();
    });
}

void UIHandler::LevelSubStepChanged(const SubStepList& newSubStep, const LevelStep& step, Callback onShowCompleted) {
    // The flag turns true only at the end of the first reveal, so a change that arrives during
    // that reveal goes through Show again and not through Set.
    if (hasShown) {
        questionHandler->Set(newSubStep, step, std::move(onShowCompleted));
    } else {
        questionHandler->Show(newSubStep, step, [this, onShowCompleted = std::move(onShowCompleted)] {
            hasShown = true;
            if (onShowCompleted) {
                onShowCompleted();
            }
        });
    }
    // Runs without waiting for the panel, so the dots change while it is still moving.
    stageProgession->UpdateUI();
}

void UIHandler::FlowManager_OnWrongClick() {
    WrongClick();
    HapticService::Instance()->TriggerHaptic(HapticType::Failure);
}

void UIHandler::WrongClick() {
    questionHandler->OnWrongClick();
}

void UIHandler::FlowManager_OnLevelSubStepFound(const SubStepRef& levelSubStep) {
    LevelSubStepFound(levelSubStep);
    HapticService::Instance()->TriggerHaptic(HapticType::Success);
}

void UIHandler::LevelSubStepFound(const SubStepRef& levelSubStep) {
    questionHandler->OnHintFound(levelSubStep);
    ResetHintTimer();
}

void UIHandler::FlowManager_OnLevelCompleted(const Level& completedLevel) {
    LevelCompleted(completedLevel.CompleteText());
    stageProgession->CompleteAll();
    GameService::Instance()->WinGame();
}

void UIHandler::LevelCompleted(const std::string& completeText) {
    const auto popup = PopupService::Instance()->Create<PopupComplete>();
    popup->SetCompleteText(completeText);
    popup->Appear();
}

void UIHandler::HintButtonPress() {
    QuestionHintPressed("gameplay_hint", {});
}

void UIHandler::QuestionHintPressed(const std::string& placement, Callback onComplete) {
    if (!AcceptsRequests()) {
        return;
    }
    // Zero and below both mean a video: with one hint left this press is free, and the next one
    // costs a video.
    const bool isFree = DataService::Instance()->questionHints > 0;
    DataEventHandler::SendHintPressed(isFree);
    if (isFree) {
        ShowQuestionHint();
        return;
    }
    KivoFramework::ShowRewardedVideo(placement, this, [this, onComplete = std::move(onComplete)](bool isRewarded) {
        // The order of the tests matters: without a reward no hint is spent, and without a hint
        // onComplete is not called. That happens when the last sub-step is found before the
        // video's result arrives.
        if (isRewarded && ShowQuestionHint() && onComplete) {
            onComplete();
        }
    });
}

bool UIHandler::ShowQuestionHint() {
    // Chosen before anything is spent, so that with nothing to hint at the stock, the timers and
    // the popups stay as they are.
    const SubStepRef subStep = ChooseSubStepToHintAt();
    if (!subStep) {
        return false;
    }
    // Paid hints count too, so the number can fall below zero.
    int& hints = DataService::Instance()->questionHints;
    hints = engine::OneLess(hints);
    // Follows the spending, so that the buttons refresh after the count has changed.
    ResetHintTimer();

    const auto popup = PopupService::Instance()->Create<PopupHint>();
    popup->SetHintQuestionText(subStep->HintText());
    popup->Appear();
    return true;
}

void UIHandler::SkipQuestion() {
    if (!AcceptsRequests()) {
        return;
    }
    // The timers restart at the press, so a video that earns no reward still resets them.
    ResetHintTimer();
    DataEventHandler::SendSkipPressed(false);
    KivoFramework::ShowRewardedVideo("gameplay_skip", this, [](bool isRewarded) {
        if (isRewarded) {
            // Looked up when the video's result arrives, not held from the time of the press.
            FlowManager::Instance()->SkipStep();
        }
    });
}

void UIHandler::ResetHintTimer() {
    hintReminder->ResetTimer();
    bottomMenuHandler->UpdateHintButtonStatus();
    bottomMenuHandler->UpdateSkipButtonStatus();
}

Vec3 UIHandler::GetStageProgressionDotPosition(int index) const {
    // An index outside the row makes at() throw std::out_of_range.
    const SceneObject& dot = stageProgession->ProgressionDots().at(index)->Object();
    // The centre of the rectangle, not the object's origin, so the point is right wherever the
    // pivot lies.
    return dot.PointToWorld(Vec3(dot.LocalRect().Center(), 0));
}

} // namespace LookCloser
