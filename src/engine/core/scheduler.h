#pragma once

#include "engine/core/routine.h"

#include <optional>

namespace engine {

/// One started routine together with the routines that it is waiting inside.
class Fiber {
public:
    Fiber(Routine routine, const Owner& startedBy);

    bool IsRunning() const { return state == State::Waiting || state == State::Executing; }
    void Begin();
    void Poll(Wait::Phase phase);
    void Stop();
    void Suspend(Routine::Handle routine, Wait& until);

private:
    enum class State { Waiting, Executing, Stopping, Over };

    void Step(Wait* unlessStillWaiting);

    std::optional<Routine> root;
    const Owner* owner;
    Routine::Handle innermost;
    Wait* wait = nullptr;
    int suspendedInFrame = 0;
    State state = State::Waiting;
};

/// Resumes routines in the order in which they were started.
class Scheduler {
public:
    void Add(std::shared_ptr<Fiber> fiber) {
        fibers.push_back(std::move(fiber));
        ++added;
    }
    void Resume(Wait::Phase phase);
    std::size_t Count() const { return fibers.size(); }
    /// Routines started since the run began.
    std::uint64_t AddedCount() const { return added; }

private:
    std::vector<std::shared_ptr<Fiber>> fibers;
    std::uint64_t added = 0;
};

} // namespace engine
