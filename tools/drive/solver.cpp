/*
 * Plays levels by reading the game's state and answering with touches. Settling and finding both
 * go through Repeat, which makes one small attempt at a time and then looks again, so that a popup
 * or advert that turns up midway is dealt with on the next pass. Every attempt must let time pass,
 * by a gesture or a step: the deadline is counted in played seconds and would otherwise never
 * come.
 */
#include "drive/solver.h"

#include "drive/answers.h"
#include "drive/sight.h"
#include "drive/state.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "gameplay/flow/flow_manager.h"
#include "gameplay/picture/composition_handler.h"
#include "providers/adverts/full_screen_advert.h"
#include "template/save/data_service.h"
#include "template/services/levels/level_service.h"

#include <fmt/core.h>

namespace drive {
namespace {

using namespace engine;
using namespace LookCloser;
using KivoGames::DataSystem::DataService;
using KivoGames::LevelSystem::LevelService;
using providers::FullScreenAdvert;

constexpr double PATIENCE_SECONDS = 60;
constexpr double LENS_DRAG_SECONDS = 0.3;
/// Closes the widest zoom in one go.
constexpr float ZOOM_OUT = 0.3f;

/// The buttons that lead on towards play.
constexpr auto WAYS_ON =
    std::to_array<std::string_view>({"AdvertClose", "ConsentAge", "ConsentAgree", "ConsentOk", "RatingLater",
                                     "TutorialNextButton", "CloseButton", "NextLevelButton", "StartArea"});

bool IsSettled() {
    const Ref<FlowManager> flow = Scenes().FindComponent<FlowManager>();
    if (!flow || flow->GameFlowState() != GameFlowState::Active || !OpenPopups().empty()) {
        return false;
    }
    const auto pictures = Scenes().FindComponent<CompositionHandler>()->GetCompositions();
    // Any UI over the centre of the first picture would take the tap in its place, so the hit test
    // must find nothing.
    return !pictures.empty() && !Pointers().HitTest(CentreOnScreen(pictures[0]->compositionContainer->Object()));
}

std::string Whereabouts() {
    const Ref<LevelService> levels = Scenes().FindComponent<LevelService>();
    if (!levels) {
        return "before any level was loaded";
    }
    return fmt::format("in level {} ({}), step {}", levels->currentLevelNumber, levels->CurrentLevel()->ID(),
                       DataService::Instance()->currentLevelStep);
}

} // namespace

void Solver::Settle() {
    Repeat([&] { ClearOneObstacle(); }, [] { return IsSettled(); });
}

void Solver::Find() {
    Settle();
    const Owner listener;
    bool isFound = false;
    // Success is the game's own event, not the tap, so a tap that had no effect is simply followed
    // by another attempt. Only answers found after settling count.
    FlowManager::Instance()->OnLevelSubStepFound.Add(&listener, [&] { isFound = true; });
    Repeat([&] { IsSettled() ? ApproachNextAnswer() : ClearOneObstacle(); }, [&] { return isFound; });
}

void Solver::Solve(int levels) {
    Settle();
    // Read after settling, when the level service is there to ask. From level 7, two levels means
    // going on until the number reaches 9; zero levels only settles.
    const int first = LevelService::Instance()->currentLevelNumber;
    while (LevelService::Instance()->currentLevelNumber - first < levels) {
        Find();
        Settle();
    }
}

void Solver::Repeat(FunctionRef<void()> attempt, FunctionRef<bool()> isDone) {
    // Each call has a deadline of its own, so a long Solve is not cut short while its parts make
    // progress. The goal is tested before the deadline, so a last attempt that succeeds still
    // counts.
    const double deadline = player.SecondsPlayed() + PATIENCE_SECONDS;
    while (!isDone()) {
        if (player.SecondsPlayed() > deadline) {
            throw std::runtime_error(fmt::format("got nowhere for {} seconds {}", PATIENCE_SECONDS, Whereabouts()));
        }
        attempt();
    }
}

void Solver::ClearOneObstacle() {
    const Ref<FullScreenAdvert> advert = FullScreenAdvert::Current();
    const bool isShown = bool{advert};
    // Until the advert has been watched, no button is tried and only a frame passes.
    const bool isWatching = isShown && !advert->IsWatched();
    // Stops at the first button that takes a tap, so one call taps at most once and the order of
    // WAYS_ON is the order of preference.
    const bool hasTapped =
        !isWatching && std::ranges::any_of(WAYS_ON, [this](std::string_view name) { return TryTap(name); });
    // A tap that closes an advert is told of, with any reward, a frame later; what they bring may be in the way too.
    if (!hasTapped || isShown) {
        player.Step();
    }
}

void Solver::ApproachNextAnswer() {
    // Read anew on each attempt, because a pinch moves the places on the screen.
    const std::vector<Answer> answers = AnswersAskedFor();
    if (answers.empty()) {
        return player.Step();
    }
    const Answer& answer = answers.front();
    const Ref<UncoverTool> lens = FlowManager::Instance()->ActiveUncoverTool();
    const Vec2 inWorld = Camera::Main()->ScreenToWorld(Vec3(answer.point, 0));
    // Without a lens, or with its collider already over the place, the answer can be tapped
    // directly.
    const bool needsLens = lens && !lens->Get<Collider>()->Contains(inWorld);
    // The hint bubble may be drifting over the place, and would take the touch.
    const Vec2 touched = needsLens ? CentreOnScreen(lens->Object()) : answer.point;

    // Switching the lens on ends the attempt, so that the next one measures everything again. When
    // the button cannot be tapped, the steps below go on without it.
    if (lens && !lens->IsToolActive() && TryTap("LensButton")) {
        return;
    }
    // Comes before the touches below, since a place out of view has to be brought in first.
    if (!answer.isInView) {
        player.Pinch(CentreOnScreen(answer.picture->compositionContainer->Object()), ZOOM_OUT);
    } else if (Pointers().HitTest(touched)) {
        player.Step();
    } else if (needsLens) {
        // Only carries the lens there; the tap follows in a later attempt, once the collider
        // covers the place.
        player.Drag(touched, answer.point, LENS_DRAG_SECONDS);
    } else {
        player.Tap(touched);
    }
}

bool Solver::TryTap(std::string_view buttonName) {
    const Ref<SceneObject> button = FindToTap(buttonName);
    // FindToTap also returns a button that is covered, so its reach is tested here.
    if (!button || !IsWithinReach(*button)) {
        return false;
    }
    // A tap would switch a toggle that is on back off.
    if (const Ref<Toggle> toggle = button->Get<Toggle>(); toggle && toggle->IsOn()) {
        return false;
    }
    player.Tap(CentreOnScreen(*button));
    return true;
}

} // namespace drive
