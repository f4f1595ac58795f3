#include "bench/children.h"
#include "bench/finishing_device.h"
#include "bench/game_session.h"
#include "bench/report.h"
#include "bench/timing.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/flow/flow_manager.h"
#include "platform/main_loop.h"
#include "providers/adverts/full_screen_advert.h"
#include "template/services/levels/level_service.h"

#include <fstream>

#include <unistd.h>

namespace bench {
namespace {

using namespace engine;
using KivoGames::LevelSystem::LevelService;
using LookCloser::FlowManager;

/// Lets the advert that ends the first level come to rest. Nothing moves on it then, while the pictures of a level
/// move all the time.
constexpr double SETTLING_SECONDS = 5;
constexpr float STILL_SECONDS = 2;
/// The window's first events make the loop draw once.
constexpr float LOOP_STARTS_WITHIN_SECONDS = 0.5f;
/// Long enough for the pictures of the first frame to be decoded and sent, a few frames' worth each.
constexpr double PICTURES_COME_WITHIN_SECONDS = 5;
/// An interstitial comes this soon after the answer that earns it.
constexpr double ADVERT_DELAY_SECONDS = 3;

/// What the process holds in memory now.
double ResidentMebibytes() {
    std::ifstream status("/proc/self/statm");
    double pages = 0;
    status >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Frames drawn and processor time used over a stretch of time.
struct Stillness {
    std::size_t framesDrawn = 0;
    double processorSeconds = 0;
    double seconds = 0;
};

/// Lets the loop take in what the window told it when it began, measures, then ends the run.
Routine MeasureThenQuit(Stillness& stillness) {
    co_await Seconds(LOOP_STARTS_WITHIN_SECONDS, Clock::Unscaled);
    const std::size_t drawnBefore = Rendering().FramesDrawn();
    const double processorBefore = ProcessorSeconds();
    const double before = MonotonicSeconds();
    co_await Seconds(STILL_SECONDS, Clock::Unscaled);
    stillness = {Rendering().FramesDrawn() - drawnBefore, ProcessorSeconds() - processorBefore,
                 MonotonicSeconds() - before};
    App().RequestQuit();
}

} // namespace

void MeasureLaunch(const ChildOptions&) {
    GameSession session(true, true);
    // The first frame counts once it shows every picture: the frames before it leave out those still coming.
    if (!session->player.WaitUntil([] { return Rendering().PicturesComing() == 0; }, PICTURES_COME_WITHIN_SECONDS)) {
        throw std::runtime_error("the first frame's pictures never came");
    }
    FinishDrawing();
    Report("first-frame", MonotonicSeconds());
    Report("drawn", Rendering().FramesDrawn());
    session->Quit();
}

void MeasureLevels(const ChildOptions& options) {
    // Pictures load on other threads while the frames go on, as they do in the game.
    GameSession session(false, true);
    FinishingDevice device(session->Window().Graphics());
    bool isChanging = false;
    double longestChange = 0;
    double itsLogic = 0;
    std::size_t mostBatches = 0;
    session->player.runFrame = [&](double seconds) {
        const double start = MonotonicSeconds();
        App().Tick(seconds);
        const double thought = MonotonicSeconds();
        Rendering().Draw(device);
        const double took = MonotonicSeconds() - start;
        isChanging = isChanging || Scenes().IsBusy();
        if (isChanging && took > longestChange) {
            longestChange = took;
            itsLogic = thought - start;
        } else if (!isChanging) {
            mostBatches = std::max(mostBatches, Rendering().BatchCount());
        }
    };

    session->solver.Settle();
    // Launching is not a change of level.
    isChanging = false;
    longestChange = 0;
    const int levels =
        options.levels > 0 ? options.levels : static_cast<int>(LevelService::Instance()->LevelSet()->levels.size());
    for (int played = 0; played < levels; ++played) {
        const int number = LevelService::Instance()->currentLevelNumber;
        const std::string name = LevelService::Instance()->CurrentLevel()->ID();
        bool hasLens = false;
        mostBatches = 0;
        while (LevelService::Instance()->currentLevelNumber == number) {
            session->solver.Find();
            hasLens = hasLens || FlowManager::Instance()->ActiveUncoverTool();
        }
        const std::size_t batches = mostBatches;
        session->solver.Settle();
        isChanging = false;
        Report("level", number, name, batches, hasLens ? "lens" : "-", ResidentMebibytes());
    }
    Report("change", longestChange, itsLogic);
    session->Quit();
}

void MeasureStillScreen(const ChildOptions&) {
    GameSession session(true);
    // The solver would close the advert as soon as it came.
    while (!session->player.WaitUntil([] { return providers::FullScreenAdvert::Current(); }, ADVERT_DELAY_SECONDS)) {
        session->solver.Find();
    }
    session->player.Wait(SETTLING_SECONDS);

    Stillness stillness;
    App().Start(MeasureThenQuit(stillness));
    platform::MainLoop(session->Window()).Run();
    Report("drawn", stillness.framesDrawn);
    Report("core", stillness.processorSeconds / stillness.seconds);
    session->Quit();
}

} // namespace bench
