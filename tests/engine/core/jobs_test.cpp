#include "engine/core/jobs.h"

#include "support/test_run.h"

#include <chrono>
#include <future>

namespace engine {
namespace {

using JobsTest = support::TestRun;

/// Work stuck outside the game, on a pipe that never answers, until the test lets it go.
struct StuckWork {
    void operator()(const std::stop_token&) const { letGo.wait(); }

    std::shared_future<void> letGo;
};

TEST_F(JobsTest, AbandoningWorkThatIsStuckWaitsForItOnlyWhenResultsAreWaitedFor) {
    for (const bool waitsForResults : {false, true}) {
        std::promise<void> letGo;
        std::future<void> released;
        {
            JobQueue queue(waitsForResults);
            queue.Run(&App(), StuckWork{letGo.get_future().share()});
            // Taken before the release is set off, so that the time until it comes cannot be cut short.
            const auto start = std::chrono::steady_clock::now();
            if (waitsForResults) {
                released = std::async(std::launch::async, [&] {
                    std::this_thread::sleep_for(std::chrono::duration<double>(2 * JobQueue::ABANDON_SECONDS));
                    letGo.set_value();
                });
            }
            queue.Abandon();
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
            if (waitsForResults) {
                EXPECT_GE(waited.count(), 2 * JobQueue::ABANDON_SECONDS);
            } else {
                EXPECT_GE(waited.count(), JobQueue::ABANDON_SECONDS);
                EXPECT_LT(waited.count(), 2 * JobQueue::ABANDON_SECONDS);
            }
        }
        if (!waitsForResults) {
            // The work left behind still ends cleanly.
            letGo.set_value();
        }
    }
}

} // namespace
} // namespace engine
