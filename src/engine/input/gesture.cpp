/*
 * Tracks the fingers of one gesture and keeps its state and focus in step with them. The hub
 * drives it: Restart clears it, Press, Move and Lift edit the finger list, and Update lets the
 * subclass judge the result. Move only stores a position; the focus advances in Report, so the gap
 * between the two is the movement still to be told.
 */
#include "engine/input/gesture.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/input/gestures.h"

namespace engine {

Gesture::Gesture() {
    constexpr std::size_t FINGERS_OF_TWO_HANDS = 10;
    fingers.reserve(FINGERS_OF_TWO_HANDS);
}

void Gesture::RequireToFail(const std::shared_ptr<Gesture>& other) {
    mustFail.push_back(other);
}

bool Gesture::IsOverruled() const {
    return std::ranges::any_of(mustFail, [](const std::weak_ptr<Gesture>& entry) {
        const std::shared_ptr<Gesture> other = entry.lock();
        return other && other->isRecognized;
    });
}

bool Gesture::Recognize() {
    if (IsOverruled() || (!runsWithOthers && Gestures().IsExclusiveOneRunning())) {
        Fail();
        return false;
    }
    isRecognized = true;
    return true;
}

// With the fingers at 110, the focus at 100 and a lag of 4, the delta is 6 and the focus becomes
// 106. A listener may change the state, for instance by resetting the hub, and the result is then
// false.
bool Gesture::Report(GestureState newState, Vec2 lag) {
    state = newState;
    delta = UnreportedWay() - lag;
    focus += delta;
    Contain(nullptr, [this] { OnStateUpdated(*this); });
    return state == newState;
}

Vec2 Gesture::Middle() const {
    // Without fingers the last focus stands in, which avoids a division by zero and leaves no
    // unreported way.
    if (fingers.empty()) {
        return focus;
    }
    Vec2 sum;
    for (const Touch& finger : fingers) {
        sum += finger.position;
    }
    return sum / static_cast<float>(fingers.size());
}

float Gesture::SecondsHeld() const {
    return static_cast<float>(Time().UnscaledNow() - startedAt);
}

void Gesture::Restart(std::span<const Touch> touches) {
    fingers.assign(touches.begin(), touches.end());
    state = GestureState::Possible;
    isRecognized = false;
    StartHere();
}

void Gesture::StartHere() {
    startFocus = focus = Middle();
    delta = {};
    startedAt = Time().UnscaledNow();
}

void Gesture::ChangeFingers(FunctionRef<void()> change) {
    // The middle leaps when a finger comes or goes, and that is no movement.
    const Vec2 unreported = UnreportedWay();
    change();
    if (fingers.empty() || IsOver()) {
        return;
    }
    if (IsRunning()) {
        // With the middle at 110 and the focus at 100, 10 is unreported. If the new middle is 160,
        // the focus becomes 150 and the same 10 remains.
        focus = Middle() - unreported;
    } else {
        StartHere();
    }
    OnFingersChanged();
}

void Gesture::Press(const Touch& touch) {
    if (IsOver()) {
        return;
    }
    if (TouchCount() < maxTouches) {
        ChangeFingers([&] { fingers.push_back(touch); });
    } else {
        OnExtraFinger();
    }
}

void Gesture::Move(const Touch& touch) {
    if (const auto finger = std::ranges::find(fingers, touch.id, &Touch::id); finger != fingers.end()) {
        finger->position = touch.position;
    }
}

void Gesture::Update() {
    if (fingers.empty() || IsOver()) {
        return;
    }
    if (IsOverruled()) {
        Fail();
    } else {
        OnUpdate();
    }
}

void Gesture::Lift(const Touch& touch) {
    const auto isLifted = [&](const Touch& finger) { return finger.id == touch.id; };
    if (std::ranges::none_of(fingers, isLifted)) {
        return;
    }
    // A cancelled touch gets here only for a running gesture, so it cannot complete a tap.
    if (IsRunning() || (!IsOver() && touch.phase == TouchPhase::Ended)) {
        OnLift();
    }
    ChangeFingers([&] { std::erase_if(fingers, isLifted); });
    if (fingers.empty() && !IsOver()) {
        Fail();
    }
}

void Gesture::Abandon() {
    isRecognized = false;
    if (!fingers.empty()) {
        fingers.clear();
        Fail();
    }
}

} // namespace engine
