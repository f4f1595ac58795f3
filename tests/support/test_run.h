#pragma once

#include "engine/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"

#include <gmock/gmock.h>

namespace support {

constexpr double FRAME = 1.0 / 60;

/// A folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    /// The text of a file in it, empty when there is none.
    std::string Read(const std::string& name) const;

private:
    std::string path;
};

/// The whole of any file, also one larger than a data file may be; empty when there is none.
std::string ReadFile(const std::string& path);

/// The baked content beside the test programs.
std::string ContentFolder();

/// The fixture of every test that needs a running engine: fixed steps, the real content, an empty data folder and
/// no devices. The test fails if the engine caught an exception that it did not expect.
class TestRun : public testing::Test {
protected:
    TestRun();
    void SetUp() override { Launch(); }
    void TearDown() override { Quit(); }

    /// Runs after every launch: the place to register types and define documents.
    virtual void OnLaunched() {}

    void Launch();
    void Quit();
    /// A new run with the same data folder and the present `options`.
    void Relaunch();

    void Step(int frames = 1);
    void Advance(double seconds);
    /// Steps until the condition holds; false if it does not within that time.
    [[nodiscard]] bool StepUntil(engine::FunctionRef<bool()> condition, double seconds = 10);

    /// Builds an object from scene data, in the newest open scene or under `parent`.
    engine::Ref<engine::SceneObject> Make(std::string json, engine::Ref<engine::SceneObject> parent = {});
    template <class T>
    engine::Ref<T> Make(std::string json, engine::Ref<engine::SceneObject> parent = {}) {
        return Make(std::move(json), parent)->GetInChildren<T>(engine::Search::IncludeInactive);
    }
    /// Puts a scene called `name` on the build list.
    void DefineScene(const std::string& name, std::string json);

    /// Checks that exactly one fault happened since the last check, and that its message holds this text.
    void ExpectFault(std::string_view text);
    bool Logged(std::string_view text) const;

    TemporaryFolder dataFolder;
    engine::RunOptions options;
    std::vector<std::string> logLines;

private:
    std::optional<engine::Application> application;
    std::size_t faultsExpected = 0;
    int objectsMade = 0;
    bool isQuitting = false;
};

} // namespace support
