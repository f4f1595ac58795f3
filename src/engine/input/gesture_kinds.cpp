/*
 * Decides when the tracked fingers amount to a tap, pan, pinch, long press or swipe. Each kind
 * weighs movement and time, asks Recognize for leave, and then reports its states to the
 * listeners. A false result from Recognize or Report means that the gesture was refused or
 * stopped, so nothing more is reported.
 */
#include "engine/core/game_time.h"
#include "engine/input/gesture.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

using enum GestureState;

void TapGesture::OnFingersChanged() {
    // Recognize is not called here, so this Began neither blocks other gestures nor fails those
    // that wait for the tap.
    if (reportsBegin && State() == Possible) {
        Report(Began);
    }
}

void TapGesture::OnUpdate() {
    // By default a press fails after 0.5 + 0.05 = 0.55 seconds, or beyond 0.05 + 0.05 = 0.1 inch
    // from its start.
    if (SecondsHeld() > USUAL_TAP_SECONDS + thresholdSeconds ||
        glm::distance(Middle(), StartFocus()) > InchesToPixels(USUAL_TAP_WANDER + thresholdUnits)) {
        Fail();
    }
}

void TapGesture::OnLift() {
    if (Recognize()) {
        Report(Ended);
    }
}

void PanGesture::OnUpdate() {
    if (!IsRunning()) {
        const Vec2 way = UnreportedWay();
        const float threshold = InchesToPixels(MAX_TAP_WANDER + thresholdUnits);
        // A lag of the whole way keeps the focus at its start. If the way is 15 pixels and the
        // threshold 11, the Executing below then hands over about 4 and CatchUp holds back the
        // rest.
        if (glm::length(way) <= threshold || !Recognize() || !Report(Began, way)) {
            return;
        }
        catchUp.Begin(way, threshold);
        movedAt = Time().UnscaledNow();
    }
    const float step = glm::length(UnreportedWay() - catchUp.Lag());
    if (step <= (IsResting() ? InchesToPixels(thresholdUnits) : 1e-3f)) {
        return;
    }
    if (step >= InchesToPixels(restartSpeed) * Time().UnscaledDelta()) {
        movedAt = Time().UnscaledNow();
    }
    Report(Executing, catchUp.Lag());
}

bool PanGesture::IsResting() const {
    // While a lag is being made up, the focus must go on moving even under a still finger, so the
    // pan does not rest yet.
    return Time().UnscaledNow() - movedAt > restartSeconds && catchUp.Lag() == Vec2(0);
}

void PanGesture::OnLift() {
    // Listeners move things while a pan executes, so what is left of the way must not wait for its end.
    if (IsRunning() && TouchCount() == 1 && (glm::length(UnreportedWay()) <= 1e-3f || Report(Executing))) {
        Report(Ended);
    }
}

float PinchGesture::Spread() const {
    const Vec2 middle = Middle();
    float sum = 0;
    for (const Touch& finger : Fingers()) {
        sum += glm::distance(finger.position, middle);
    }
    // For two fingers this is their distance: 200 pixels apart, each is 100 from the middle. The
    // floor of 1 keeps the factor from dividing by zero.
    return std::max(2 * sum / static_cast<float>(TouchCount()), 1.0f);
}

void PinchGesture::OnFingersChanged() {
    catchUp.Finish();
    reportedSpread = Spread();
}

bool PinchGesture::ReportFactor(GestureState newState, float factor) {
    multiplier = std::pow(factor, zoomSpeed);
    return Report(newState);
}

bool PinchGesture::Follow() {
    // With 200 reported, a spread of 230 and a lag of 10, the factor is 220 / 200 = 1.1. No change
    // counts as success, so OnLift can still report the end.
    const float spread = std::max(Spread() - catchUp.Lag().x, 1.0f);
    const float factor = spread / std::exchange(reportedSpread, spread);
    return factor == 1 || ReportFactor(Executing, factor);
}

void PinchGesture::OnUpdate() {
    if (TouchCount() < 2) {
        return;
    }
    if (State() == Possible) {
        const float change = Spread() - reportedSpread;
        const float threshold = InchesToPixels(thresholdUnits);
        if (std::abs(change) <= threshold || !Recognize() || !ReportFactor(Began, 1)) {
            return;
        }
        // The change is a single number carried in x, and is negative when the fingers close.
        catchUp.Begin({change, 0}, threshold);
    }
    Follow();
}

void PinchGesture::OnLift() {
    catchUp.Finish();
    if (IsRunning() && Follow() && TouchCount() == 2 && ReportFactor(Ended, 1)) {
        // The finger that stays may be joined by another, to pinch again.
        Resume();
    }
}

void PinchGesture::OnWholePinch(Vec2 position, float factor) {
    if (IsRunning()) {
        return;
    }
    const Touch finger{.position = position};
    // Two touches at one point give listeners the right focus and count. They are dropped below
    // whatever the outcome, so no later update judges them.
    Restart(std::array{finger, finger});
    if (Recognize() && ReportFactor(Began, 1) && ReportFactor(Executing, factor)) {
        ReportFactor(Ended, 1);
    }
    ForgetFingers();
}

void LongPressGesture::OnUpdate() {
    if (IsRunning()) {
        if (glm::length(UnreportedWay()) > 1e-3f) {
            Report(Executing);
        }
    } else if (glm::length(UnreportedWay()) > InchesToPixels(MAX_TAP_WANDER)) {
        Fail();
    } else if (SecondsHeld() + TIME_TOLERANCE >= minimumSeconds && Recognize()) {
        Report(Began);
    }
}

void LongPressGesture::OnLift() {
    if (IsRunning() && TouchCount() == 1) {
        Report(Ended);
    }
}

SwipeDirection SwipeGesture::EndDirection() const {
    const Vec2 way = Distance();
    if (std::abs(way.x) > std::abs(way.y)) {
        return way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    if (std::abs(way.y) > std::abs(way.x)) {
        return way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    return SwipeDirection::Any;
}

bool SwipeGesture::IsLongAndFastEnough() const {
    const float length = glm::length(UnreportedWay());
    return setOutAt && length >= InchesToPixels(minimumUnits) &&
           length >= InchesToPixels(minimumSpeed) * (Time().UnscaledNow() - *setOutAt);
}

void SwipeGesture::OnUpdate() {
    // The smaller limit lets a swipe shorter than a tap's wander set out. Its start is put one
    // frame back, to count the time in which the finger crossed the limit.
    if (!setOutAt && glm::length(UnreportedWay()) > InchesToPixels(std::min(MAX_TAP_WANDER, minimumUnits))) {
        setOutAt = Time().UnscaledNow() - Time().UnscaledDelta();
    }
    if (!endsWithTouch) {
        EndIfComplete();
    }
}

void SwipeGesture::EndIfComplete() {
    if (IsLongAndFastEnough() && Recognize()) {
        Report(Ended);
    }
}

} // namespace engine
