/*
 * Judges taps and the game's own answers through one entry point. A right answer moves the saved
 * cursor, leaves a marker and goes on to the next question, either at once or after a pause and
 * perhaps an advert. A wrong one leaves a cross and counts towards an advert. SkipStep feeds
 * forced answers into the same path, so skipped finds are recorded as tapped ones are.
 */
#include "gameplay/flow/flow_manager.h"

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "framework/kivo_framework.h"
#include "gameplay/effects/flowing_object.h"
#include "gameplay/flow/data_event_handler.h"
#include "gameplay/picture/composition_handler.h"
#include "gameplay/screen/ui_handler.h"
#include "template/save/data_service.h"
#include "template/ui/popups/popup_service.h"

namespace LookCloser {

using namespace engine;
using KivoGames::DataSystem::DataService;
using KivoGames::Framework::KivoFramework;
using KivoGames::PopupSystem::PopupService;

namespace {

/// How long a find is shown before play goes on.
constexpr float FOUND_SECONDS = 1;

} // namespace

void FlowManager::ControlHandler_OnCompositionClicked(Vec2 touchPosition, const HitSubStepAreas& hitHintAreas,
                                                      bool force, bool withDelay) {
    // Force gets past the flow state only. An open popup or replaced progress stops a forced
    // answer too.
    if (isReplaced || PopupService::Instance()->IsAnyVisible() || (gameFlowState != GameFlowState::Active && !force)) {
        return;
    }
    // The inner Vec2 drops the depth that the camera gives, so markers lie at z = 0.
    const Vec3 tapPoint(Vec2(mainCamera->ScreenToWorld(Vec3(touchPosition, 0))), 0);
    // The first area that answers wins, even if others under the tap do not. No areas at all count
    // as a wrong tap.
    const auto answer = std::ranges::find_if(hitHintAreas, [this](const HitSubStepArea& hit) { return Answers(hit); });
    if (answer != hitHintAreas.end()) {
        AcceptAnswer(*answer, tapPoint, force, withDelay);
    } else {
        RejectAnswer(touchPosition, tapPoint);
    }
}

// A search accepts whatever is still to be found, so a second tap on a find is wrong. A single
// question accepts only the sub-step at the cursor.
bool FlowManager::Answers(const HitSubStepArea& hit) const {
    const SubStepRef& subStep = hit.hintArea->levelSubStep;
    return CurrentLevelStep().IsMultiple() ? Contains(SubStepsLeft(), subStep) : subStep == CurrentLevelSubStep();
}

void FlowManager::AcceptAnswer(const HitSubStepArea& hit, Vec3 tapPoint, bool force, bool withDelay) {
    const SubStepArea& area = *hit.hintArea;
    // Held from before play moves on. After SetCompositionHandlerHint the cursor may point at the
    // next step, but this still means the one answered.
    const LevelStep& step = CurrentLevelStep();
    // Sent before the cursor and the counters change, so that it describes the sub-step just
    // answered.
    DataEventHandler::SendSubStepComplete();
    const int foundCount = ++DataService::Instance()->currentHintStep;

    const Ref<SubStepVisualizer> marker = PlaceFoundMarker(hit, force ? area.GetLocalMidPoint() : tapPoint);
    OnLevelSubStepFound(area.levelSubStep);
    compositionHandler->GetCompositionFromHint(area.levelSubStep)->AddHintVisual(marker);
    OnCorrectClick(hintParticleAmountToSpawn);
    // Particles fly only for the find that completes the step, and while the cursors still point
    // at it.
    if (foundCount >= step.SubStepCount()) {
        SendParticlesToDot(force ? area.GetWorldMidPoint() : tapPoint);
    }

    // Recorded before play goes on, because an advance clears the list and a later entry would
    // count for the next step.
    if (!Contains(levelSubstepsFound, area.levelSubStep)) {
        levelSubstepsFound.push_back(area.levelSubStep);
    }
    SetGameFlowState(GameFlowState::Inactive);
    if (withDelay) {
        // A forced answer can arrive during the pause of an earlier one. Without this, play would
        // move on twice.
        hintFoundDelaySequence.Kill();
        hintFoundDelaySequence = Sequence(this).Pause(FOUND_SECONDS).Call([this] { ContinueAfterFind(); });
    } else {
        SetCompositionHandlerHint();
    }

    wrongClickCount = wrongClickCountForAd = 0;
    // In a search the elapsed time is measured anew from each find.
    if (step.IsMultiple()) {
        hintActivationTime = static_cast<float>(Time().UnscaledNow());
    }
}

Ref<SubStepVisualizer> FlowManager::PlaceFoundMarker(const HitSubStepArea& hit, Vec3 position) {
    const SubStepArea& area = *hit.hintArea;
    const Ref<SubStepVisualizer> marker = Instantiate(hintCircles.at(area.hintSortingLayerName), &area.Object());
    marker->Object().SetPosition(position);
    marker->SetOrder(hit.composition->safeSpriteSortOrder);
    // The markers of a search stay to show what has been found, while that of a single question
    // goes away. This and the other settings must precede Init, which reads them.
    marker->shouldDestroyAtEnd = !CurrentLevelStep().IsMultiple();
    marker->spriteScaleMultiplier = area.hintVisualScaleMultiplier;
    marker->Init();
    return marker;
}

void FlowManager::SendParticlesToDot(Vec3 from) {
    // A single question's dot already counts as completed.
    const DataService& data = *DataService::Instance();
    const int completedDots = loader->GetProgression(data.currentLevelStep, data.currentHintStep);
    // If three dots count as completed, a single question aims at dot 2 and a search at dot 3.
    const int dot = CurrentLevelStep().IsMultiple() ? completedDots : completedDots - 1;
    const Vec3 to = UIHandler::Instance()->GetStageProgressionDotPosition(dot);

    const Sequence stream(this);
    for (int count = 0; count < Random().Range(hintParticleAmountToSpawn.x, hintParticleAmountToSpawn.y); ++count) {
        // Both points are captured by value, as the calls run after this method has returned.
        stream.Call([this, from, to] { Pool().Spawn(flowingObjectTemplate, &Object())->StartAnim(from, to); });
        stream.Pause(Random().Range(hintParticleSpawnInterval.x, hintParticleSpawnInterval.y));
    }
}

void FlowManager::ContinueAfterFind() {
    const LevelStep& step = CurrentLevelStep();
    // A finished step counts as a game played and asks for an advert. Between the finds of a
    // search, the settings decide whether an advert may be shown.
    if (!step.IsMultiple() || std::ssize(levelSubstepsFound) >= step.SubStepCount()) {
        KivoFramework::OnGamePlayed(true);
    } else if (!KivoFramework::Settings().CanShowInMultipleLevel) {
        SetCompositionHandlerHint();
        return;
    }
    // The next question waits for the advert's callback.
    KivoFramework::ShowInterstitial("step_complete", this, [this] { SetCompositionHandlerHint(); });
}

void FlowManager::RejectAnswer(Vec2 touchPosition, Vec3 tapPoint) {
    OnWrongClick(touchPosition);
    const Ref<SubStepVisualizer> cross = Instantiate(hintCross, &compositionHandler->Object());
    cross->Object().SetPosition(tapPoint);
    // The cross belongs to no single picture, so it takes the highest order of them all.
    cross->SetOrder(GetMaxSafeOrder());
    cross->Init();

    ++wrongClickCount;
    ++wrongClickCountForAd;
    const KivoFrameworkSettings& settings = KivoFramework::Settings();
    if (settings.ShowAdOnWrongClick && wrongClickCountForAd >= settings.ShowAdOnWrongClickCount) {
        // Only the advert's own counter restarts here; the other keeps the total that the events
        // report.
        KivoFramework::ShowInterstitial("wrong_click", this, [this] { wrongClickCountForAd = 0; });
    }
}

int FlowManager::GetMaxSafeOrder() const {
    // With no pictures, this lowest value is what the method returns.
    int order = std::numeric_limits<int>::min();
    for (const Ref<Composition>& picture : compositionHandler->GetCompositions()) {
        order = std::max(order, picture->safeSpriteSortOrder);
    }
    return order;
}

void FlowManager::SkipStep() {
    ResetAllZooms();
    // Fixed before the loop, since each find shortens what SubStepsLeft would give.
    const SubStepList due = CurrentLevelStep().IsMultiple() ? SubStepsLeft() : SubStepList{CurrentLevelSubStep()};
    for (const SubStepRef& subStep : due) {
        const HitSubStepArea area = CreateManualHitHintArea(subStep);
        if (!area.IsValid()) {
            return;
        }
        // Comparing addresses works because subStep refers to the element itself. Of three finds,
        // two move on at once and the third alone gets the pause and the possible advert.
        const bool isLast = &subStep == &due.back();
        // There is no touch position to give; a forced answer puts its marker at the middle of the
        // area.
        ControlHandler_OnCompositionClicked({}, {area}, true, isLast);
    }
}

HitSubStepArea FlowManager::CreateManualHitHintArea(const SubStepRef& subStep) const {
    const HitSubStepAreas areas = compositionHandler->GetAreasOf(subStep);
    return areas.empty() ? HitSubStepArea() : areas.front();
}

} // namespace LookCloser
