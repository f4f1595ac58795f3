#pragma once

#include "engine/core/owner.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Wait;

/// A function that runs over several frames. Give it to Owner::Start, or `co_await` it inside another routine,
/// which then goes on in the very frame in which this one ends. When it is stopped its locals are destroyed.
/// Take parameters by value, and write routines as methods or functions, not as lambdas with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Fiber;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// What a routine can `co_await`. It is asked once a frame, from the next frame on, whether it is over.
class Wait {
public:
    enum class Phase { Update, EndOfFrame };

    virtual bool IsOver() = 0;
    virtual Phase ResumesIn() const { return Phase::Update; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class Frames : public Wait {
public:
    explicit Frames(int count) : left(count) {}
    bool await_ready() const { return left <= 0; }
    bool IsOver() final { return --left <= 0; }

private:
    int left;
};

inline Frames NextFrame() {
    return Frames(1);
}

/// Goes on after this frame is drawn.
class EndOfFrame final : public Wait {
public:
    bool IsOver() override { return true; }
    Phase ResumesIn() const override { return Phase::EndOfFrame; }
};

enum class Clock { Scaled, Unscaled };

/// Waits at least one frame, however short the time.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds, Clock clock = Clock::Scaled);
    bool IsOver() override;

private:
    Clock clock;
    double end;
};

/// Does not wait at all when the condition already holds. Capture by reference: the routine's locals outlive it.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition test) : condition(std::move(test)) {}
    bool await_ready() { return condition(); }
    bool IsOver() override { return condition(); }

private:
    Condition condition;
};

/// A started routine. It may outlive the routine, and `co_await` on it ends when the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> running) : fiber(std::move(running)) {}

    bool IsRunning() const;
    /// From inside the routine itself, it runs on to its next wait and no further.
    void Stop() const;

    auto operator co_await() const {
        return Until([this] { return !IsRunning(); });
    }

private:
    std::weak_ptr<Fiber> fiber;
};

} // namespace engine
