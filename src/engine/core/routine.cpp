/*
 * Links awaited routines into a chain in which each knows its caller and all share one fiber. A
 * wait reports itself to that fiber, which later resumes the innermost routine.
 */
#include "engine/core/routine.h"

#include "engine/core/game_time.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

double Now(Clock clock) {
    return clock == Clock::Scaled ? Time().Now() : Time().UnscaledNow();
}

} // namespace

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    handle.promise().fiber = caller.promise().fiber;
    handle.promise().caller = caller;
    // Returning the child's handle runs it at once; its final suspend hands control back to the
    // caller.
    return handle;
}

void Routine::await_resume() const {
    // An exception that ended the child surfaces in the caller, at its co_await.
    if (handle.promise().error) {
        std::rethrow_exception(handle.promise().error);
    }
}

void Wait::await_suspend(Routine::Handle routine) {
    routine.promise().fiber->Suspend(routine, *this);
}

Seconds::Seconds(float seconds, Clock measuredBy) : clock(measuredBy), end(Now(measuredBy) + seconds) {}

bool Seconds::IsOver() {
    return Now(clock) + TIME_TOLERANCE >= end;
}

bool RoutineHandle::IsRunning() const {
    const auto held = fiber.lock();
    return held && held->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto held = fiber.lock()) {
        held->Stop();
    }
}

} // namespace engine
