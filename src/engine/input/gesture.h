#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <memory>

namespace engine {

enum class GestureState { Possible, Began, Executing, Ended, Failed };

/// Recognises one kind of gesture. Positions are screen pixels; thresholds are inches on the glass and seconds.
class Gesture {
public:
    virtual ~Gesture() = default;

    GestureState State() const;
    /// The middle of the tracked touches.
    Vec2 Focus() const;
    /// Where the focus was when the fingers came down.
    Vec2 StartFocus() const;
    /// How far the focus moved since the last report. The reports of a pan add up to the finger's whole way.
    Vec2 Delta() const;
    Vec2 Distance() const { return Focus() - StartFocus(); }
    int TouchCount() const;

    /// This one fails once `other` begins, and ends only if `other` has not.
    void RequireToFail(const std::shared_ptr<Gesture>& other);

    /// For Began, Executing and Ended.
    Event<Gesture&> OnStateUpdated;

    int maxTouches = 1;
    /// Otherwise it cannot begin while another such gesture runs.
    bool runsWithOthers = false;
};

class TapGesture final : public Gesture {
public:
    /// A press may last this much longer, and wander this much further, than a human tap usually does.
    float thresholdSeconds = 0.05f;
    float thresholdUnits = 0.05f;
    /// Reports Began when the finger comes down.
    bool reportsBegin = false;
};

class PanGesture final : public Gesture {
public:
    /// How much further than a tap may wander the finger must go.
    float thresholdUnits = 0.01f;
    /// After this long below this speed, in inches a second, the finger must move `thresholdUnits` to be heard again.
    float restartSeconds = 0.05f;
    float restartSpeed = 0.01f;
};

class PinchGesture final : public Gesture {
public:
    PinchGesture() { maxTouches = 2; }

    /// The factor since the last report.
    float ScaleMultiplier() const;

    float zoomSpeed = 1;
    float thresholdUnits = 0.05f;
};

class LongPressGesture final : public Gesture {
public:
    float minimumSeconds = 0.6f;
};

enum class SwipeDirection { Any, Left, Right, Down, Up };

class SwipeGesture final : public Gesture {
public:
    SwipeDirection EndDirection() const;

    float minimumUnits = 0.5f;
    /// Inches a second.
    float minimumSpeed = 2;
    /// Otherwise it ends as soon as it is long and fast enough.
    bool endsWithTouch = false;
};

} // namespace engine
