#include "fuzz_run.h"

#include "app/game_types.h"
#include "engine/data/type_registry.h"
#include "engine/storage/files.h"

#include <filesystem>

namespace fuzz {

using namespace engine;

namespace {

/// In memory where the system offers it, and removed with everything in it when the process ends.
struct DataFolder {
    DataFolder() {
        const std::filesystem::path shared = "/dev/shm";
        path = (std::filesystem::is_directory(shared) ? shared : std::filesystem::temp_directory_path()) /
               "look-closer-fuzz-XXXXXX";
        if (!mkdtemp(path.data())) {
            throw std::system_error(errno, std::generic_category(), "cannot make " + path);
        }
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

const DataFolder& TheDataFolder() {
    static const DataFolder folder;
    return folder;
}

/// The real disk without waiting for it: a harness never needs a file to survive a crash.
class HastyDisk final : public FileSystem {
public:
    void Sync(int) override {}
};

// Never ended at exit: the engine's own holders are made after it, and so would end before it.
Application* shared = nullptr;

} // namespace

RunOptions QuietRunOptions() {
    static HastyDisk disk;
    RunOptions options;
    options.contentFolder = LOOK_CLOSER_CONTENT;
    options.dataFolder = TheDataFolder().path;
    options.seed = 1;
    options.unixSecondsAtStart = 1'800'000'000;
    options.isFixedStep = true;
    options.logSink = [](Severity, std::string_view) {};
    options.files = &disk;
    return options;
}

Application& SharedRun() {
    if (!shared) {
        shared = new Application(QuietRunOptions());
        app::RegisterGameTypes(Types());
    }
    return *shared;
}

void EndSharedRun() {
    delete std::exchange(shared, nullptr);
}

void PutDataFile(std::string_view fileName, std::string_view bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(TheDataFolder().path)) {
        std::filesystem::remove_all(entry.path());
    }
    Files().Replace(App().DataPath(fileName), bytes);
}

} // namespace fuzz
