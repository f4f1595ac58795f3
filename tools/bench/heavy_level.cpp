#include "bench/allocation_count.h"
#include "bench/children.h"
#include "bench/finishing_device.h"
#include "bench/game_session.h"
#include "bench/report.h"
#include "bench/timing.h"
#include "drive/answers.h"
#include "drive/sight.h"
#include "engine/core/jobs.h"
#include "engine/core/per_run.h"
#include "engine/core/scheduler.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/effects/composition_blur_handler.h"
#include "gameplay/effects/flowing_object.h"
#include "gameplay/flow/flow_manager.h"
#include "gameplay/picture/composition.h"
#include "gameplay/picture/composition_container.h"
#include "providers/adverts/full_screen_advert.h"
#include "template/services/levels/level_service.h"

#include <fmt/format.h>

#include <set>

namespace bench {
namespace {

using namespace engine;
using namespace LookCloser;
using KivoGames::LevelSystem::LevelService;

constexpr float ZOOM_IN = 2;
/// How long the game shows a found answer, while the particles fly, before it moves on.
constexpr double ANSWER_SHOWN_SECONDS = 1;
/// Long enough for the next question's panel, markers and hints to have come in.
constexpr double QUESTION_OPENS_WITHIN_SECONDS = 4;
/// Long enough for the last particle to have flown home.
constexpr double PARTICLES_LAND_WITHIN_SECONDS = 20;

std::size_t FlyingParticles() {
    return Scenes().FindComponents<FlowingObject>().size();
}

/// While a found answer is shown, before the next question or an advert.
bool IsShowingTheAnswer() {
    return FlowManager::Instance()->GameFlowState() == GameFlowState::Inactive &&
           !providers::FullScreenAdvert::Current();
}

/// How much the run has made so far of each kind of thing that a frame may create.
struct Made {
    std::size_t objects = Scenes().ObjectCount();
    std::uint64_t tweens = MadeTweenCount();
    std::uint64_t routines = PerRun<Scheduler>().AddedCount();
    std::uint64_t work = Jobs().SentCount();

    /// What `later` has made that this has not; objects only when there are more of them.
    std::vector<std::string> NewIn(const Made& later) const {
        std::vector<std::string> names;
        const std::pair<bool, const char*> kinds[] = {{later.objects > objects, "objects"},
                                                      {later.tweens > tweens, "tweens"},
                                                      {later.routines > routines, "routines"},
                                                      {later.work > work, "work-on-other-threads"}};
        for (const auto& [isNew, name] : kinds) {
            if (isNew) {
                names.emplace_back(name);
            }
        }
        return names;
    }
};

/// Heap allocations of frames' logic, and in how many frames they happened.
struct Allocations {
    std::size_t count = 0;
    std::size_t frames = 0;

    void Add(std::size_t allocations) {
        count += allocations;
        frames += allocations > 0 ? 1 : 0;
    }
};

/// What the frames of one stretch took: whole, and their logic alone; the allocations of that logic, kept apart for
/// the frames that created something, and what those created.
struct Stretch {
    std::vector<double> frames;
    std::vector<double> logic;
    Allocations atRest;
    Allocations creating;
    std::set<std::string> created;
    std::size_t mostBatches = 0;
    std::size_t mostParticles = 0;
};

/// Times each frame that the player runs into `stretch`, drawing every one of them afresh.
void TimeFrames(drive::Session& session, FinishingDevice& device, Stretch& stretch) {
    session.player.runFrame = [&device, &stretch](double seconds) {
        const Made before;
        const double start = MonotonicSeconds();
        const std::size_t allocationsBefore = AllocationCount();
        App().Tick(seconds);
        const std::size_t allocations = AllocationCount() - allocationsBefore;
        const double thought = MonotonicSeconds();
        const std::vector<std::string> created = before.NewIn(Made());
        (created.empty() ? stretch.atRest : stretch.creating).Add(allocations);
        stretch.created.insert(created.begin(), created.end());
        Rendering().Invalidate();
        Rendering().Draw(device);
        stretch.frames.push_back(MonotonicSeconds() - start);
        stretch.logic.push_back(thought - start);
        stretch.mostBatches = std::max(stretch.mostBatches, Rendering().BatchCount());
        stretch.mostParticles = std::max(stretch.mostParticles, FlyingParticles());
    };
}

void Prepare(Stretch& stretch, int frames) {
    stretch.frames.reserve(static_cast<std::size_t>(frames) + 1);
    stretch.logic.reserve(static_cast<std::size_t>(frames) + 1);
}

/// Plays on until a question is asked that needs the lens, in the next levels if this one has none.
void ComeToALensQuestion(drive::Session& session) {
    const int first = LevelService::Instance()->currentLevelNumber;
    const auto levels = static_cast<int>(LevelService::Instance()->LevelSet()->levels.size());
    for (session.solver.Settle(); !FlowManager::Instance()->ActiveUncoverTool(); session.solver.Settle()) {
        if (LevelService::Instance()->currentLevelNumber - first >= levels) {
            throw std::runtime_error("no level has a question that needs the lens");
        }
        session.solver.Find();
    }
}

} // namespace

void MeasureHeavyLevel(const ChildOptions& options) {
    GameSession session;
    session->solver.Solve(options.level);
    ComeToALensQuestion(*session);
    Report("name", LevelService::Instance()->CurrentLevel()->ID());
    // Zoomed around the answer, the answer stays in view, and the solver has no need to zoom out to find it.
    const drive::Answer answer = drive::AnswersAskedFor().front();
    session->player.Pinch(answer.point, ZOOM_IN);
    FinishingDevice device(session->Window().Graphics());

    // The answer shows for a second while the particles fly. In slow motion that makes enough frames for both of the
    // next stretches, each frame doing the work of one at full speed.
    const double stretchSeconds = options.frames * drive::Player::FRAME_SECONDS;
    Time().scale = static_cast<float>(std::min(ANSWER_SHOWN_SECONDS / (2.5 * stretchSeconds), 1.0));
    Stretch busy;
    Prepare(busy, options.frames);
    session->solver.Find();
    const Ref<UncoverTool> lens = FlowManager::Instance()->ActiveUncoverTool();
    // The picture zooms by its scale.
    Report("state", answer.picture->Object().LocalScale().x, lens && lens->IsToolActive() ? "lens-out" : "lens-away");
    TimeFrames(*session, device, busy);
    session->player.Wait(stretchSeconds);
    Report("frame", Median(busy.frames));
    Report("logic", Median(busy.logic));
    Report("batches", busy.mostBatches);
    Report("particles", busy.mostParticles);

    Stretch blurring;
    Prepare(blurring, options.frames);
    TimeFrames(*session, device, blurring);
    const Ref<CompositionBlurHandler> blur = Scenes().FindComponent<CompositionBlurHandler>();
    for (int shown = 0; std::ssize(blurring.frames) < options.frames; ++shown) {
        shown % 2 == 0 ? blur->ShowBlur(true) : blur->HideBlur(true);
        session->player.Wait(CompositionBlurHandler::AnimationDuration);
    }
    Report("blur", Median(blurring.frames));
    if (!IsShowingTheAnswer()) {
        throw std::runtime_error("the game moved on from the answer before the frames were timed");
    }

    Time().scale = 1;
    session->player.runFrame = {};
    session->solver.Settle();
    if (!session->player.WaitUntil([] { return FlyingParticles() == 0; }, PARTICLES_LAND_WITHIN_SECONDS)) {
        throw std::runtime_error("the particles never landed");
    }
    session->player.Wait(QUESTION_OPENS_WITHIN_SECONDS);
    Stretch quiet;
    Prepare(quiet, options.frames);
    TimeFrames(*session, device, quiet);
    session->player.Wait(stretchSeconds);
    Report("quiet-logic", Median(quiet.logic));
    Report("allocations", quiet.atRest.count, quiet.atRest.frames, quiet.frames.size());
    Report("creating", quiet.creating.count, quiet.creating.frames,
           quiet.created.empty() ? "-" : fmt::format("{}", fmt::join(quiet.created, ",")));
    session->Quit();
}

} // namespace bench
