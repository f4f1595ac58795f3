/*
 * Keeps the list of recognisers and passes touches on to them. Moves are only stored, and Update
 * judges them before a finger is added or lifted, so several fingers moving in one frame count as
 * one movement. Listeners may call back into the hub during a walk, so the walk tolerates
 * additions and removals.
 */
#include "engine/input/gestures.h"

#include "engine/core/per_run.h"

namespace engine {

GestureHub& Gestures() {
    return PerRun<GestureHub>();
}

void GestureHub::Add(const std::shared_ptr<Gesture>& gesture) {
    // Erasing shifts the entries, which would upset the indexes of a walk in progress.
    if (walks == 0) {
        std::erase_if(recognizers, [](const std::weak_ptr<Gesture>& entry) { return entry.expired(); });
    }
    if (gesture && std::ranges::find(recognizers, gesture, &std::weak_ptr<Gesture>::lock) == recognizers.end()) {
        recognizers.push_back(gesture);
    }
}

void GestureHub::Remove(const std::shared_ptr<Gesture>& gesture) {
    const auto entry = std::ranges::find(recognizers, gesture, &std::weak_ptr<Gesture>::lock);
    // A gap locks to null, so a null gesture can match one; the first test keeps it from being
    // dereferenced.
    if (gesture && entry != recognizers.end()) {
        entry->reset();
        gesture->Abandon();
    }
}

void GestureHub::Reset() {
    fingersDown.clear();
    ForEach([](Gesture& gesture) { gesture.Abandon(); });
}

void GestureHub::ForEach(FunctionRef<void(Gesture&)> visit) {
    ++walks;
    // The count is fixed first, so a recogniser added by a listener waits for the next walk.
    // Indexes survive the vector's growth, and the locked pointer keeps the gesture alive during
    // its visit.
    for (std::size_t i = 0, count = recognizers.size(); i < count; ++i) {
        if (const std::shared_ptr<Gesture> gesture = recognizers[i].lock()) {
            visit(*gesture);
        }
    }
    --walks;
}

bool GestureHub::IsExclusiveOneRunning() {
    bool found = false;
    ForEach([&](const Gesture& gesture) { found |= gesture.IsRunning() && !gesture.runsWithOthers; });
    return found;
}

void GestureHub::Update() {
    ForEach([](Gesture& gesture) { gesture.Update(); });
}

void GestureHub::Feed(const Touch& touch) {
    // Asked anew for each recogniser, because a listener of the one before may have reset the hub.
    const auto isDown = [&] { return std::ranges::find(fingersDown, touch.id) != fingersDown.end(); };

    if (touch.phase == TouchPhase::Began) {
        Update();
        if (fingersDown.empty()) {
            ForEach([](Gesture& gesture) { gesture.Restart({}); });
        }
        fingersDown.push_back(touch.id);
        ForEach([&](Gesture& gesture) {
            if (isDown()) {
                gesture.Press(touch);
            }
        });
        return;
    }
    if (touch.phase != TouchPhase::Cancelled) {
        ForEach([&](Gesture& gesture) { gesture.Move(touch); });
    }
    if (touch.phase == TouchPhase::Ended) {
        // The final position is judged while the finger is still tracked, so a tap that wandered
        // too far fails before its lift.
        Update();
    }
    if (touch.IsLast()) {
        ForEach([&](Gesture& gesture) { gesture.Lift(touch); });
        std::erase(fingersDown, touch.id);
    }
}

void GestureHub::FeedPinch(Vec2 position, float factor) {
    ForEach([&](Gesture& gesture) { gesture.OnWholePinch(position, factor); });
}

} // namespace engine
