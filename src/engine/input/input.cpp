/*
 * Queues what the platform sends and works through it once a frame in Process. A touch is assigned
 * to the UI or to the gestures when it begins and stays with that side until it ends; its id links
 * its phases. Pointers and gestures are updated after the messages even if there were none, so
 * that a long press can ripen under a still finger.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_dots.h"
#include "engine/ui/pointer.h"

#include <cmath>

namespace engine {

InputState& Input() {
    return PerRun<InputState>();
}

void InputState::SendTouch(const Touch& touch) {
    inbox.emplace_back(touch);
}

void InputState::SendHover(Vec2 position) {
    inbox.emplace_back(Hover{position});
}

void InputState::SendPinch(Vec2 position, float factor) {
    // The factor scales by multiplication, so zero, negative, infinite and NaN values are dropped.
    if (std::isfinite(factor) && factor > 0) {
        inbox.emplace_back(Pinch{position, factor});
    }
}

void InputState::SendKey(std::string name, bool isDown) {
    if (isDown) {
        inbox.emplace_back(KeyPress{std::move(name)});
    }
}

void InputState::SendText(std::string_view typed) {
    inbox.emplace_back(Typing{std::string(typed)});
}

void InputState::CancelTouches() {
    inbox.emplace_back(Cancellation{});
}

bool InputState::IsPointerHeld() const {
    return std::ranges::any_of(fingers, &Finger::isPointer);
}

void InputState::Process() {
    wasPointerPressed = wasPointerReleased = false;
    keystrokes.keys.clear();
    keystrokes.text.clear();

    beingHandled.clear();
    // Listeners may send while the loop runs. They append to the other vector, so the loop's
    // iterators stay valid.
    std::swap(inbox, beingHandled);
    for (const Message& message : beingHandled) {
        std::visit([this](const auto& content) { Handle(content); }, message);
    }
    Pointers().Update();
    Gestures().Update();

    if (Gestures().showsTouches && !touchDots) {
        touchDots = TouchDots::Create();
    }
}

void InputState::Handle(const Touch& touch) {
    const auto finger = std::ranges::find(fingers, touch.id, &Finger::id);
    if (touch.phase == TouchPhase::Began) {
        if (finger != fingers.end()) {
            // Its release got lost on the way.
            Continue(*finger, {touch.id, TouchPhase::Cancelled, finger->position});
        }
        Begin(touch);
    } else if (finger != fingers.end()) {
        Continue(*finger, touch);
    }
}

void InputState::Begin(const Touch& touch) {
    const bool isOnUi = static_cast<bool>(Pointers().HitTest(touch.position));
    // Only a finger that lands on an empty glass becomes the pointer. If it lifts while a second
    // one stays, there is no held pointer until all have left.
    const bool isPointer = fingers.empty();
    fingers.push_back({touch.id, touch.position, touch.position, isOnUi, isPointer});
    if (isPointer) {
        pointer = touch.position;
        wasPointerPressed = true;
    }
    Route(touch, isOnUi);
}

void InputState::Continue(Finger& finger, Touch touch) {
    // Copied now, because the erase below invalidates the reference to the finger.
    const bool isOnUi = finger.isOnUi;
    finger.position = touch.position;
    if (finger.isPointer) {
        pointer = touch.position;
        wasPointerReleased |= touch.IsLast();
    }
    // A popup that opened over a resting finger must not let its tap through.
    if (touch.phase == TouchPhase::Ended && !isOnUi && Pointers().HitTest(finger.start)) {
        // A gesture that is already running still ends on a cancelled touch; one not yet
        // recognised fails.
        touch.phase = TouchPhase::Cancelled;
    }
    if (touch.IsLast()) {
        std::erase_if(fingers, [&](const Finger& other) { return other.id == touch.id; });
    }
    Route(touch, isOnUi);
}

void InputState::Route(const Touch& touch, bool isOnUi) {
    if (isOnUi) {
        Pointers().Feed(touch);
    } else {
        Gestures().Feed(touch);
    }
}

void InputState::Handle(const Hover& hover) {
    // A hover must not pull the pointer away from a finger that is down.
    if (fingers.empty()) {
        pointer = hover.position;
        Pointers().FeedHover(hover.position);
    }
}

void InputState::Handle(const Pinch& pinch) {
    if (!Pointers().HitTest(pinch.position)) {
        Gestures().FeedPinch(pinch.position, pinch.factor);
    }
}

void InputState::Handle(Cancellation) {
    // Each pass removes one finger, so the loop ends. The newest goes first, and the pointer's
    // finger, if it is still down, goes last.
    while (!fingers.empty()) {
        Finger& finger = fingers.back();
        Continue(finger, {finger.id, TouchPhase::Cancelled, finger.position});
    }
}

} // namespace engine
