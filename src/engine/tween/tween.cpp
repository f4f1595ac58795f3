/*
 * Turns calls on a tween handle into changes to the shared state behind it, and the free functions
 * into calls on the run's TweenRunner. The options pass through With, which returns the handle
 * again so that they chain; an empty handle takes them without effect.
 */
#include "engine/tween/tween.h"

#include "engine/core/per_run.h"
#include "engine/tween/tween_runner.h"

namespace engine {

template <class Value>
Tween Tween::With(Value TweenState::*option, Value value) const {
    if (state) {
        (*state).*option = std::move(value);
    }
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return With(&TweenState::ease, ease);
}

// ShowLeg prefers a curve that has keys, so Linear is what remains when `curve` has none.
Tween Tween::Eased(Curve curve) const {
    return Eased(Ease::Linear).With(&TweenState::curve, std::move(curve));
}

Tween Tween::Delay(float seconds) const {
    return With(&TweenState::delay, std::max(seconds, 0.0f));
}

// A count of 0 gives one leg, and -5 loops forever.
Tween Tween::Loops(int count, Loop kind) const {
    return With(&TweenState::loops, count < 0 ? FOREVER : std::max(count, 1)).With(&TweenState::loopKind, kind);
}

Tween Tween::Id(TweenId id) const {
    return With(&TweenState::id, std::move(id));
}

Tween Tween::Relative() const {
    return With(&TweenState::isRelative, true);
}

Tween Tween::SpeedBased() const {
    return With(&TweenState::isSpeedBased, true);
}

Tween Tween::Snapping() const {
    return With(&TweenState::snaps, true);
}

// An empty callback is stored unwrapped, so that TweenState::Call still sees it as empty.
Tween Tween::OnComplete(const Owner* owner, Callback callback) const {
    return With<Callback>(&TweenState::onComplete, callback ? WhileAlive(owner, std::move(callback)) : Callback());
}

Tween Tween::OnKill(const Owner* owner, Callback callback) const {
    return With<Callback>(&TweenState::onKill, callback ? WhileAlive(owner, std::move(callback)) : Callback());
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

void Tween::Kill(Finish finish) const {
    if (state) {
        state->Kill(finish);
    }
}

int KillTweens(const TweenId& id, Finish finish) {
    const auto hasId = [&](const TweenState& tween) { return tween.id == id; };
    // Tweens without an id carry the default one, so killing by it would end every unnamed tween.
    return id == TweenId() ? 0 : PerRun<TweenRunner>().KillWhere(hasId, finish);
}

// A nested tween is not matched, even when it animates `target`, which must not be null.
int KillTweensOf(const Owner* target, Finish finish) {
    return PerRun<TweenRunner>().KillWhere([&](const TweenState& tween) { return tween.IsOwnedBy(*target); }, finish);
}

void ReserveTweens(std::size_t tweens, std::size_t sequences) {
    PerRun<TweenRunner>().Reserve(tweens + sequences);
}

std::size_t ActiveTweenCount() {
    return PerRun<TweenRunner>().ActiveCount();
}

std::uint64_t MadeTweenCount() {
    return PerRun<TweenRunner>().AddedCount();
}

} // namespace engine
