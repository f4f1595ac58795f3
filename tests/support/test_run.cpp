/*
 * Runs an engine inside a test and moves it frame by frame. Launch and Quit bracket one run, and
 * the data folder, `options` and log lines outlast it, so a relaunch finds what the last run
 * stored. Faults are counted per run, and Quit fails the test unless ExpectFault has accounted for
 * each.
 */
#include "support/test_run.h"

#include "engine/assets/asset_store.h"
#include "engine/engine_settings.h"
#include "engine/scene/object_builder.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace support {

using namespace engine;

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "look-closer-XXXXXX") {
    // mkdtemp replaces the six X in place, so `path` holds the real name afterwards.
    if (!mkdtemp(path.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Read(const std::string& name) const {
    return ReadFile(std::filesystem::path(path) / name);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

TestRun::TestRun() {
    options.contentFolder = ContentFolder();
    options.dataFolder = dataFolder.Path();
    options.seed = 1;
    options.unixSecondsAtStart = 1'800'000'000;
    options.isFixedStep = true;
    options.logSink = [this](Severity severity, std::string_view line) {
        logLines.emplace_back(line);
        EXPECT_FALSE(isQuitting && severity == Severity::Error) << line;
    };
}

void TestRun::Launch() {
    application.emplace(options);
    // Reset before OnLaunched, so that a fault expected in there stays accounted for.
    faultsExpected = 0;
    OnLaunched();
}

void TestRun::Quit() {
    if (!application) {
        // A test may have quit by itself before TearDown comes.
        return;
    }
    EXPECT_EQ(Log().FaultCount(), faultsExpected) << Log().LastFault();

    // The count ends with the run, so faults on the way out are seen in the log.
    Log().KeepOn();
    // While this is set, the log sink fails the test on an error line.
    isQuitting = true;
    application.reset();
    isQuitting = false;
}

void TestRun::Relaunch() {
    Quit();
    Launch();
}

void TestRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        App().Tick(FRAME);
    }
}

void TestRun::Advance(double seconds) {
    // Rounds, since a quotient a hair under 18 for 0.3 seconds would lose a frame if cut off.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

bool TestRun::StepUntil(FunctionRef<bool()> condition, double seconds) {
    // The condition is tested before the first step and after the last: 10 seconds give up to 600
    // steps and 601 tests.
    for (long left = std::lround(seconds / FRAME); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Step();
    }
    return true;
}

Ref<SceneObject> TestRun::Make(std::string json, Ref<SceneObject> parent) {
    // A new path for each object, so none replaces the template of an earlier one.
    const std::string path = fmt::format("made/{}", ++objectsMade);
    Assets().Define(path, std::move(json));
    return Instantiate(LoadTemplate(path), parent);
}

void TestRun::DefineScene(const std::string& name, std::string json) {
    const std::string path = "scenes/" + name;
    Assets().Define(path, std::move(json));
    // A scene defined again gets its new text but no second place on the list.
    if (Scenes().BuildIndexOf(path) < 0) {
        Assets().Load<EngineSettings>("settings/engine")->scenes.push_back(path);
    }
}

void TestRun::ExpectFault(std::string_view text) {
    EXPECT_EQ(Log().FaultCount(), faultsExpected + 1) << Log().LastFault();
    EXPECT_THAT(Log().LastFault(), testing::HasSubstr(std::string(text)));
    faultsExpected = Log().FaultCount();
}

bool TestRun::Logged(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace support
