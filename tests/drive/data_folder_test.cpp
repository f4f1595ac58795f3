// A data folder in which each file that the game keeps has been replaced by a pipe.

#include "drive/session.h"
#include "drive/state.h"
#include "support/test_run.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Paths are relative to the data folder. The last one lies in a subfolder, which the test makes
// before the pipes.
const char* const KEPT[] = {"preferences.json", "Save.dat", "KivoFrameworkSettings.pso", "remote-values-cache.json",
                            "analytics/game-events.jsonl"};

/// Opens the other end of every pipe, again and again, once a run has not ended in time, so that a run held by them
/// fails instead of hanging.
class Watchdog {
public:
    // The thread uses the other members, so it is declared last: it starts after they exist, and
    // is joined before they are destroyed.
    explicit Watchdog(std::vector<fs::path> pipes)
        : thread([this, pipes = std::move(pipes)] {
              std::unique_lock lock(mutex);
              // The first round comes after 20 seconds and later ones a second apart. A stop ends
              // the wait at once, as the predicate is then true.
              for (auto wait = 20s; !stopped.wait_for(lock, wait, [this] { return isStopped; }); wait = 1s) {
                  hasBitten = true;
                  for (const fs::path& pipe : pipes) {
                      // Opening for writing frees a reader stuck in its open, and opening for
                      // reading frees a writer. Without O_NONBLOCK the watchdog would get stuck
                      // the same way.
                      for (const int mode : {O_WRONLY, O_RDONLY}) {
                          ::close(::open(pipe.c_str(), mode | O_NONBLOCK));
                      }
                  }
              }
          }) {}
    ~Watchdog() {
        {
            // Setting the flag under the lock keeps the wake-up from falling between the thread's
            // check and its sleep.
            const std::scoped_lock lock(mutex);
            isStopped = true;
        }
        stopped.notify_one();
    }

    std::atomic<bool> hasBitten = false;

private:
    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopped = false;
    std::jthread thread;
};

int PlayedLevel(const std::string& dataFolder, const std::string& script) {
    std::ostringstream printed;
    drive::Session session({.launch = {.dataFolder = dataFolder}, .logSink = [](engine::Severity, std::string_view) {}},
                           printed);
    session.Run(script);
    // The level is read while the session still runs, before Quit ends it.
    const int level = drive::State()["level"];
    session.Quit();
    return level;
}

TEST(ADataFolderOfPipes, NeitherHoldsTheGameNorCostsItsProgress) {
    const support::TemporaryFolder folder;
    const fs::path data = fs::path(folder.Path()) / "data";
    fs::create_directories(data / "analytics");
    std::vector<fs::path> pipes;
    for (const char* name : KEPT) {
        pipes.push_back(data / name);
        ASSERT_EQ(mkfifo(pipes.back().c_str(), S_IRUSR | S_IWUSR), 0);
    }

    int level = 0;
    {
        const Watchdog watchdog(pipes);
        level = PlayedLevel(data, "solve 1\nbackground");
        EXPECT_FALSE(watchdog.hasBitten) << "a pipe held the game";
    }
    EXPECT_EQ(level, 1);
    for (const fs::path& pipe : pipes) {
        EXPECT_TRUE(fs::is_regular_file(pipe)) << pipe;
        // A copy, because += changes the path it is applied to. The pipe must have been moved to
        // the same name with .bad added, and a regular file put in its place.
        fs::path aside = pipe;
        EXPECT_TRUE(fs::is_fifo(aside += ".bad")) << pipe;
    }
    // The second run solves nothing, so level 1 can only come from the files that replaced the
    // pipes.
    EXPECT_EQ(PlayedLevel(data, "settle"), 1);
}

} // namespace
