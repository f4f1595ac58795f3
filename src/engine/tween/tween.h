#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenState;

enum class Loop { Restart, Yoyo };
constexpr int FOREVER = -1;

/// What a killed tween does first: nothing, or jump to its end and run its completion callback.
/// One that loops forever has no end to jump to.
enum class Finish { No, Yes };

/// A name under which tweens are killed together: an owner or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(const Owner* owner) : key(owner->Life().Key()) {}
    template <class T>
    TweenId(const Ref<T>& owner) : key(owner.Life().Key()) {}
    TweenId(const char* name) : text(name) {}

    bool operator==(const TweenId&) const = default;

private:
    std::uint64_t key = 0;
    std::string text;
};

/// A handle to an animation. A new one starts by itself in the next tween phase, reads its start value when its
/// delay is over, and dies with its target. A handle to one that is over is harmless, and `co_await` on it ends.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> running) : state(std::move(running)) {}

    /// The default is DEFAULT_EASE for a tween and Linear for a sequence.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween Delay(float seconds) const;
    /// `count` is the number of legs, or FOREVER.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween Id(TweenId id) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    /// The duration is a speed in units a second. Not inside a sequence.
    Tween SpeedBased() const;
    /// Values are rounded to whole numbers.
    Tween Snapping() const;
    /// The callbacks may be empty, and are dropped if `owner` is gone by then.
    Tween OnComplete(const Owner* owner, Callback callback) const;
    /// Runs when it ends in any way, after OnComplete.
    Tween OnKill(const Owner* owner, Callback callback) const;

    bool IsActive() const;
    void Kill(Finish finish = Finish::No) const;

    auto operator co_await() const {
        return Until([this] { return !IsActive(); });
    }

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> state;

private:
    template <class Value>
    Tween With(Value TweenState::*option, Value value) const;
};

/// Tweens and callbacks on one time line, which dies with its owner. Set a tween's options before adding it; from
/// then on it is killed only with the sequence. Finishing a sequence early passes over its `Call`s.
class Sequence : public Tween {
public:
    /// No sequence.
    Sequence() = default;
    explicit Sequence(const Owner* owner);

    /// Starts it, after its own delay, when everything added so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts it, after its own delay, where the one appended last was placed.
    Sequence Join(const Tween& tween) const;
    /// Moves the place of the next Append; a negative pause makes it overlap.
    Sequence Pause(float seconds) const;
    Sequence Call(Callback callback) const;
};

/// Returns how many it killed.
int KillTweens(const TweenId& id, Finish finish = Finish::No);
/// Kills the tweens that animate `target`, and the sequences that it owns.
int KillTweensOf(const Owner* target, Finish finish = Finish::No);
/// Makes room ahead of time. It is no limit.
void ReserveTweens(std::size_t tweens, std::size_t sequences);
/// Running tweens and sequences, not counting those inside a sequence.
std::size_t ActiveTweenCount();
/// Tweens and sequences made since the run began, for telling a frame that starts one from a frame that does not.
std::uint64_t MadeTweenCount();

/// Animates a float, double, Vec2, Vec3 or Color that belongs to `owner`: `TweenValue<float>(this, get, set, 4, 1)`.
template <class T>
Tween TweenValue(const Owner* owner, std::function<T()> get, std::function<void(T)> set, T end, float duration);

} // namespace engine
