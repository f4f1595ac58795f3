#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

#include <string>

namespace CLI {
class App;
}

namespace app {

/// What the command line says about a run.
struct LaunchOptions {
    /// The program chooses when it is empty.
    std::string dataFolder;
    engine::Vec2i size{540, 960};
    /// How the outside services behave; their defaults when it is empty.
    std::string servicesFile;
    bool isDev = false;
};

/// The shell of a program that runs the game: reads the game's options and those that `describe` adds, then calls
/// `run`. A bad option or an exception becomes one line on standard error. Returns the exit code.
int RunProgram(
    int argc, char** argv, const std::string& name, const std::string& summary,
    engine::FunctionRef<void(const LaunchOptions&)> run,
    engine::FunctionRef<void(CLI::App&)> describe = [](CLI::App&) {});

} // namespace app
