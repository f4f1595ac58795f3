/*
 * Holds the state of one run and drives its frames. The constructor makes itself the application
 * that App() and the accessors below reach, and the destructor undoes this last. Tick takes a
 * frame through fixed phases: time and input, updates, layout, drawing, then destruction. Code in
 * one phase may rely on the earlier ones being done.
 */
#include "engine/application.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/core/scheduler.h"
#include "engine/engine_settings.h"
#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

Application* running = nullptr;

} // namespace

Application::Application(RunOptions runOptions)
    : options(std::move(runOptions)), log(options.logSink), time(options.unixSecondsAtStart), random(options.seed),
      jobs(options.isFixedStep) {
    if (running) {
        throw std::logic_error("Another application is still running.");
    }
    // Set before the types are registered, because App() throws until then.
    running = this;
    state.emplace();
    RegisterEngineTypes(Types());
}

Application::~Application() {
    Lifecycle& lifecycle = PerRun<Lifecycle>();
    // Quitting is announced while the scenes are still loaded.
    lifecycle.NotifyQuit();
    jobs.Abandon();
    Expire();
    Scenes().UnloadEverything();
    lifecycle.FinishDestruction();
    // Whatever was begun on the way out must not outlive the state that it may use.
    jobs.Abandon();
    // Preferences are saved before the per-run state goes, and `running` is cleared last so that
    // App() still answers during the teardown.
    Preferences().SaveNow();
    state.reset();
    running = nullptr;
}

void Application::Tick(double realSeconds) {
    Lifecycle& lifecycle = PerRun<Lifecycle>();
    Scheduler& routines = PerRun<Scheduler>();

    time.Advance(realSeconds);
    jobs.Deliver();
    Scenes().AdvanceOperations();
    Input().Process();

    lifecycle.StartNewcomers();
    lifecycle.Update();
    routines.Resume(Wait::Phase::Update);
    // Tweens and animators move after Update and before LateUpdate, so LateUpdate sees this
    // frame's final values from them.
    PerRun<TweenRunner>().Advance(time.Delta());
    Animator::AdvanceAll();

    lifecycle.LateUpdate();
    // Whatever became active since the frame's start, or in its layout, sets itself up before it is drawn.
    do {
        lifecycle.StartNewcomers();
        LayOutUi();
    } while (lifecycle.HasNewcomers());
    if (options.graphics) {
        Rendering().Draw(*options.graphics);
    }

    routines.Resume(Wait::Phase::EndOfFrame);
    lifecycle.FinishDestruction();
}

void Application::SetPaused(bool paused) {
    // Stores the new value and compares the old one, so a repeated call notifies nobody.
    if (std::exchange(isPaused, paused) == paused) {
        return;
    }
    PerRun<Lifecycle>().NotifyPause(paused);
    if (paused) {
        Input().CancelTouches();
        // A system may end a background application without running its destructor, so this can be
        // the last chance to save.
        Preferences().SaveNow();
    }
}

void Application::RequestQuit(std::string failure) {
    // Failure() is empty both without a request and after a plain quit. A failure can therefore
    // replace a plain quit, but the first failure stays.
    if (Failure().empty()) {
        quitRequest = std::move(failure);
    }
}

const EngineSettings& Application::Settings() {
    if (!settings) {
        settings = Assets().Load<EngineSettings>("settings/engine");
    }
    return *settings;
}

std::string Application::DataPath(std::string_view fileName) const {
    return fmt::format("{}/{}", options.dataFolder, fileName);
}

void Application::SetQualityLevel(int level) {
    if (level >= 0 && level < std::ssize(Settings().qualityLevels)) {
        qualityLevel = level;
    }
}

Application& App() {
    if (!running) {
        throw std::logic_error("No application is running.");
    }
    return *running;
}

DeviceInfo& Device() {
    return App().options.device;
}

GameTime& Time() {
    return App().time;
}

JobQueue& Jobs() {
    return App().jobs;
}

Logger& Log() {
    return App().log;
}

RandomGenerator& Random() {
    return App().random;
}

} // namespace engine
