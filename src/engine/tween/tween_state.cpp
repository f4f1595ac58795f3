/*
 * Does the timing that value tweens and sequences share: Advance adds up time, Seek turns it into
 * a leg and a fraction of that leg, and ShowLeg hands the eased result to the subclass's Show. The
 * runner drives Advance, while a sequence calls Seek on its nested tweens directly.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {

TweenState::TweenState(const Owner& animated, float seconds, Ease defaultEase)
    : duration(seconds > 0 ? seconds : 0), ease(defaultEase), target(&animated) {}

double TweenState::TotalSeconds() const {
    return loops == FOREVER ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void TweenState::Advance(float seconds) {
    if (status != Status::Running) {
        return;
    }
    elapsed += seconds;
    if (!IsActive() || !Contain(target.Get(), [this] { Seek(elapsed, {*this, true}); })) {
        Kill(Finish::No);
    }
}

void TweenState::Kill(Finish finish) {
    if (status != Status::Running) {
        return;
    }
    if (finish == Finish::Yes && loops != FOREVER && IsActive()) {
        // Finishing keeps the tween active for the pass, while a Kill from within it returns at
        // once.
        status = Status::Finishing;
        Contain(target.Get(), [this] { Seek(std::numeric_limits<double>::max(), {*this, false}); });
    }
    End();
}

void TweenState::Seek(double time, const Pass& pass) {
    if (!IsActive() || (!hasBegun && time + TIME_TOLERANCE < delay)) {
        return;
    }
    // Begin may change `duration`, so it must come before TotalSeconds is read.
    if (!std::exchange(hasBegun, true)) {
        Begin();
    }

    const bool isAtEnd = time + TIME_TOLERANCE >= TotalSeconds();
    // With delay 1, duration 2 and 3 loops, time 6 gives 2.5 legs: two are shown at their ends,
    // then the third at 0.5.
    const double legsDone = isAtEnd ? loops : duration > 0 ? std::max(0.0, time - delay) / duration : 0;
    const long legDue = isAtEnd ? loops - 1 : static_cast<long>(legsDone);
    // Each leg left behind is shown at its end, so that no callback in it is missed.
    while (leg < legDue && pass.GoesOn()) {
        ShowLeg(1, pass);
        ++leg;
        if (loopKind == Loop::Restart || leg % 2 == 0) {
            // Rearm follows the rewind, or a nested tween of no length at the very start would
            // count as completed in it without its callback.
            ShowLeg(0, {pass.root, false});
            Rearm();
        }
    }
    leg = legDue;
    if (pass.GoesOn()) {
        ShowLeg(static_cast<float>(legsDone - static_cast<double>(leg)), pass);
    }

    if (!isAtEnd || !pass.GoesOn() || std::exchange(hasCompleted, true)) {
        return;
    }
    // A nested tween stays Nested, as its sequence may still rewind it.
    if (status != Status::Nested) {
        // Already over for its own callback, which may well kill everything under the same id.
        status = Status::Over;
        Call(onComplete);
        End();
    } else if (pass.runsCallbacks) {
        Call(onComplete);
    }
}

void TweenState::Release() {
    End();
    onComplete = {};
}

void TweenState::Call(const Callback& callback) const {
    if (callback) {
        Contain(target.Get(), callback);
    }
}

void TweenState::ShowLeg(float fraction, const Pass& pass) {
    const float t = loopKind == Loop::Yoyo && leg % 2 == 1 ? 1 - fraction : fraction;
    Show(curve.keys.empty() ? Evaluate(ease, t) : curve.Evaluate(t), pass);
}

void TweenState::End() {
    // Seek, Kill and Release can all get here for one tween; the exchange lets `onKill` run only
    // once.
    status = Status::Over;
    Call(std::exchange(onKill, {}));
}

} // namespace engine
