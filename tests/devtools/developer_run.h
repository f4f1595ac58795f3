#pragma once

#include "drive/session.h"
#include "engine/ui/label.h"
#include "support/test_run.h"

#include <sstream>

/// The whole game under --dev, played by scripts.
class DeveloperRun : public testing::Test {
protected:
    /// With the same data folder as the run before.
    void Launch(bool isDev = true) {
        session.reset();
        const auto note = [this](engine::Severity, std::string_view line) { logLines.emplace_back(line); };
        session.emplace(
            drive::Session::Options{.launch = {.dataFolder = dataFolder.Path(), .isDev = isDev}, .logSink = note},
            output);
    }
    void TearDown() override { session->Quit(); }

    void Run(const std::string& script) { session->Run(script); }
    /// Opens the panel, taps each of these in turn, and closes it.
    void Use(std::initializer_list<std::string> options) {
        Run("tap DebugButton\n wait 0.1");
        for (const std::string& option : options) {
            Run("tap " + option + "\n wait 0.1");
        }
        Run("tap DebugCloseButton\n wait 0.5");
    }

    static std::vector<std::string> OpenScenes() {
        std::vector<std::string> names;
        for (const auto& scene : engine::Scenes().OpenScenes()) {
            names.emplace_back(scene->Name());
        }
        return names;
    }
    /// Of the first label on the named object or below it.
    static std::string TextOf(std::string_view name) {
        return engine::Scenes().FindNamed(name)->GetInChildren<engine::Label>()->text;
    }
    std::ptrdiff_t TimesLogged(std::string_view text) const {
        return std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    support::TemporaryFolder dataFolder;
    std::vector<std::string> logLines;
    std::ostringstream output;
    std::optional<drive::Session> session;
};
