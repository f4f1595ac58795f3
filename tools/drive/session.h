#pragma once

#include "app/game.h"
#include "drive/monkey.h"
#include "drive/solver.h"
#include "platform/data_folder_lock.h"
#include "platform/window.h"

#include <iosfwd>

namespace drive {

/// A run of the game with no display, at a fixed step, on a machine and a day that are always the same.
class Session {
public:
    struct Options {
        /// Without a data folder the run is a new player's, and nothing of it is kept.
        app::LaunchOptions launch;
        std::uint64_t seed = 0;
        /// Standard error when empty.
        engine::Logger::Sink logSink;
        /// Called just before the first scene is loaded.
        engine::Callback prepare;
        /// Each frame is drawn in the offscreen window, as the game draws in its own. Otherwise only Screenshot draws.
        bool isDrawnEveryFrame = false;
        /// Work on other threads, such as loading a picture, is waited for, so that runs repeat. Otherwise it arrives
        /// when it is done, as in the game.
        bool waitsForWork = true;
    };

    /// `output` takes what commands print. The first frame has run when this returns.
    Session(const Options& options, std::ostream& output);
    ~Session();

    /// One command a line; "#" begins a comment. Throws at the first line that fails, naming it.
    void Run(std::istream& script);
    void Run(const std::string& script);

    /// Ends the run as closing the window does. Throws if the engine caught an exception, also on the way out.
    void Quit();

    /// Unless the run is drawn every frame, only this draws anything.
    engine::Bitmap Screenshot();
    /// The offscreen window of the screen's size, opened on first use.
    platform::Window& Window();

    Player player;
    Monkey monkey;
    Solver solver{player};
    std::ostream& output;

private:
    struct ScratchFolder;

    std::unique_ptr<ScratchFolder> scratch;
    std::optional<platform::DataFolderLock> folderLock;
    std::optional<platform::Window> window;
    std::optional<std::string> finalFault;
    std::optional<app::Game> game;
};

} // namespace drive
