#pragma once

#include "engine/core/owner.h"

#include <list>
#include <memory>
#include <mutex>
#include <stop_token>

namespace engine {

/// Work on other threads, and the way back from them. Results arrive at the start of a frame; under a fixed time
/// step they are waited for, so they always arrive at the start of the next one.
class JobQueue {
public:
    explicit JobQueue(bool waitsForResults);
    ~JobQueue();

    /// Runs `work` on another thread and then, if `owner` still lives, `then` on this one. `work` must not touch
    /// the scene or the owner; it is asked to stop when the run ends. If it throws, that is reported as a fault
    /// and `then` is dropped.
    void Run(const Owner* owner, std::function<void(std::stop_token)> work, Callback then = {});

    /// From any thread: runs `call` on the main thread if `life` has not ended by then.
    void Post(Lifetime life, Callback call);

    void Deliver();
    /// Work sent to other threads since the run began.
    std::uint64_t SentCount() const { return sent; }
    /// Asks all work to stop and drops the results. It waits for the work to end, but, unless results are waited
    /// for, not longer than ABANDON_SECONDS: work that is stuck outside, on a server or a pipe that never answers,
    /// is left to end on its own.
    void Abandon();

    static constexpr double ABANDON_SECONDS = 1;

private:
    struct Job;

    bool waitsForResults;
    std::uint64_t sent = 0;
    std::list<std::shared_ptr<Job>> jobs;
    std::mutex postedMutex;
    std::vector<std::pair<Lifetime, Callback>> posted;
    /// An empty list with room, which takes the place of `posted` when that is delivered.
    std::vector<std::pair<Lifetime, Callback>> delivering;
};

JobQueue& Jobs();

} // namespace engine
