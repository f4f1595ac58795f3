#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Fiber;
class Routine;
class RoutineHandle;

using Callback = std::function<void()>;

/// Names one owner for good: a slot is reused, a slot and generation together never are. Main thread only.
class Lifetime {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    std::uint64_t Key() const { return std::uint64_t{slot} << 32 | generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    static Lifetime Begin();
    void End() const;

    static inline const std::uint32_t* generations = nullptr;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Something that listeners, routines, tweens and pending work can belong to, and that a Ref can point at.
/// When it ends, all of those end with it. Any class may derive from it, or hold one as a member.
class Owner {
public:
    Owner() : life(Lifetime::Begin()) {}
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime Life() const { return life; }
    bool IsAlive() const { return life.IsAlive(); }

    /// Runs the routine's first step now and the rest as its waits end.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Says in an error message where the error happened.
    virtual std::string Whereabouts() const;

protected:
    /// Ends the lifetime ahead of the destructor.
    void Expire();
    virtual bool CanRunRoutines() const { return IsAlive(); }

private:
    Lifetime life;
    std::vector<std::shared_ptr<Fiber>> routines;
};

/// Wraps a callback that is handed to someone who may outlive `owner`: it does nothing once the owner is gone,
/// or when it is an empty std::function.
template <class Function>
auto WhileAlive(const Owner* owner, Function function) {
    return [life = owner->Life(), function = std::move(function)](auto&&... args) mutable {
        if constexpr (std::is_constructible_v<bool, Function> && !std::is_convertible_v<Function, bool>) {
            if (!function) {
                return;
            }
        }
        if (life.IsAlive()) {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace engine
