/*
 * Steps a started routine until it waits again, ends or is stopped. A step resumes the innermost
 * coroutine, which may pass control along the chain of callers and reports its next wait through
 * Suspend. Poll then asks that wait whether to go on.
 */
#include "engine/core/scheduler.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"

namespace engine {

Fiber::Fiber(Routine routine, const Owner& startedBy)
    : root(std::move(routine)), owner(&startedBy), innermost(root->handle) {
    innermost.promise().fiber = this;
}

void Fiber::Begin() {
    Step(nullptr);
}

void Fiber::Poll(Wait::Phase phase) {
    if (state != State::Waiting || wait->ResumesIn() != phase) {
        return;
    }
    // An update wait is not asked in the frame in which it began, but an end-of-frame wait may end
    // in that same frame.
    if (phase == Wait::Phase::EndOfFrame || suspendedInFrame != Time().FrameCount()) {
        Step(wait);
    }
}

void Fiber::Stop() {
    if (state == State::Executing) {
        // Its frame is in use; Step destroys it on the way out.
        state = State::Stopping;
    } else if (state == State::Waiting) {
        // Set before the reset, so that destructors run by it find the routine already over.
        state = State::Over;
        root.reset();
    }
}

void Fiber::Suspend(Routine::Handle routine, Wait& until) {
    innermost = routine;
    wait = &until;
    suspendedInFrame = Time().FrameCount();
}

void Fiber::Step(Wait* unlessStillWaiting) {
    // A wait's condition is game code too, and may throw or stop this very routine.
    state = State::Executing;
    const bool cameBack = Contain(owner, [&] {
        if (unlessStillWaiting && (!unlessStillWaiting->IsOver() || state != State::Executing)) {
            return;
        }
        innermost.resume();
        // Rethrows what ended the root routine, since its promise catches the exception and resume
        // returns normally.
        root->await_resume();
    });
    const bool goesOn = cameBack && state == State::Executing && root && !root->handle.done();
    state = State::Waiting;
    if (!goesOn) {
        Stop();
    }
}

void Scheduler::Resume(Wait::Phase phase) {
    // Polling may start routines and grow the vector, hence the index; newcomers have already
    // taken their first step.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        fibers[i]->Poll(phase);
    }
    std::erase_if(fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
}

} // namespace engine
