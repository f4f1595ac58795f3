#pragma once

#include "engine/core/device.h"
#include "engine/core/event.h"
#include "engine/core/game_time.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"

#include <optional>

namespace engine {

class AudioDevice;
class FileSystem;
class GraphicsDevice;
struct EngineSettings;

/// What a run is given. The devices must outlive it; a missing one is silence, no picture, no clipboard.
struct RunOptions {
    std::string contentFolder;
    std::string dataFolder;
    std::uint64_t seed = 0;
    double unixSecondsAtStart = 0;
    /// Makes the run repeatable: work on other threads is waited for.
    bool isFixedStep = false;
    DeviceInfo device;
    Logger::Sink logSink;
    /// The real disk when null.
    FileSystem* files = nullptr;
    GraphicsDevice* graphics = nullptr;
    AudioDevice* audio = nullptr;
    Clipboard* clipboard = nullptr;
};

/// One run of a game. Only one exists at a time, and everything that the run made ends with it.
/// It owns the routines that belong to nobody else: `App().Start(...)`.
class Application final : public Owner {
public:
    explicit Application(RunOptions options);
    ~Application() override;

    /// Runs one frame.
    void Tick(double realSeconds);

    /// Goes to the background or comes back, telling every active component if that is a change.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

    /// Asks whoever drives the frames to end the run; with a `failure`, as an error.
    void RequestQuit(std::string failure = {});
    bool IsQuitRequested() const { return quitRequest.has_value(); }
    std::string Failure() const { return quitRequest.value_or(""); }

    const RunOptions& Options() const { return options; }
    /// "settings/engine", read on first use.
    const EngineSettings& Settings();
    /// The path of a file in the folder that outlasts the run.
    std::string DataPath(std::string_view fileName) const;

    int QualityLevel() const { return qualityLevel; }
    /// A position in the settings' list of levels; any other is ignored.
    void SetQualityLevel(int level);

    int targetFrameRate = 60;
    bool keepsScreenAwake = false;

private:
    friend DeviceInfo& Device();
    friend GameTime& Time();
    friend JobQueue& Jobs();
    friend Logger& Log();
    friend RandomGenerator& Random();

    RunOptions options;
    Logger log;
    GameTime time;
    RandomGenerator random;
    JobQueue jobs;
    std::optional<RunState> state;
    std::shared_ptr<EngineSettings> settings;
    std::optional<std::string> quitRequest;
    int qualityLevel = 0;
    bool isPaused = false;
};

/// Throws outside a run.
Application& App();

} // namespace engine
