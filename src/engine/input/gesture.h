#pragma once

#include "engine/core/event.h"
#include "engine/input/human_hand.h"
#include "engine/input/touch.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

enum class GestureState { Possible, Began, Executing, Ended, Failed };

/// Recognises one kind of gesture. Positions are screen pixels; thresholds are inches on the glass and seconds.
/// Once it has ended or failed, it waits until every finger has left the glass.
class Gesture {
public:
    Gesture();
    virtual ~Gesture() = default;

    GestureState State() const { return state; }
    /// The middle of the tracked touches.
    Vec2 Focus() const { return focus; }
    /// Where the focus was when the fingers came down.
    Vec2 StartFocus() const { return startFocus; }
    /// How far the focus moved since the last report. The reports of a pan add up to the finger's whole way.
    Vec2 Delta() const { return delta; }
    Vec2 Distance() const { return Focus() - StartFocus(); }
    int TouchCount() const { return static_cast<int>(fingers.size()); }

    /// This one fails once `other` begins, and ends only if `other` has not.
    void RequireToFail(const std::shared_ptr<Gesture>& other);

    /// For Began, Executing and Ended. A running gesture whose touch is cancelled ends.
    Event<Gesture&> OnStateUpdated;

    int maxTouches = 1;
    /// Otherwise it cannot begin while another such gesture runs.
    bool runsWithOthers = false;

protected:
    /// A finger was added to the tracked ones or taken from them, and some remain.
    virtual void OnFingersChanged() {}
    /// A finger came down for which it has no room.
    virtual void OnExtraFinger() {}
    /// At least once a frame while it tracks a finger.
    virtual void OnUpdate() = 0;
    /// A finger is about to leave; it is still tracked.
    virtual void OnLift() = 0;
    virtual void OnWholePinch(Vec2 /*position*/, float /*factor*/) {}

    /// Declares that the fingers are making this gesture, unless another one stands in the way: then it fails.
    bool Recognize();
    /// Tells the listeners, with the focus `lag` behind the fingers. False when they have stopped the gesture.
    bool Report(GestureState newState, Vec2 lag = {});
    void Fail() { state = GestureState::Failed; }
    /// Begins anew from where these fingers are.
    void Restart(std::span<const Touch> touches);
    /// After an end, goes on watching the fingers that it has.
    void Resume() { state = GestureState::Possible; }
    void ForgetFingers() { fingers.clear(); }

    bool IsRunning() const {
        return isRecognized && (state == GestureState::Began || state == GestureState::Executing);
    }
    bool IsOver() const { return state == GestureState::Ended || state == GestureState::Failed; }
    std::span<const Touch> Fingers() const { return fingers; }
    Vec2 Middle() const;
    /// How far the fingers have moved that no report has yet told.
    Vec2 UnreportedWay() const { return Middle() - focus; }
    float SecondsHeld() const;

private:
    friend class GestureHub;

    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Update();
    void Lift(const Touch& touch);
    void Abandon();
    void ChangeFingers(FunctionRef<void()> change);
    void StartHere();
    bool IsOverruled() const;

    std::vector<Touch> fingers;
    std::vector<std::weak_ptr<Gesture>> mustFail;
    GestureState state = GestureState::Possible;
    /// A tap's Began is only an announcement, so the state does not tell this.
    bool isRecognized = false;
    Vec2 focus;
    Vec2 startFocus;
    Vec2 delta;
    double startedAt = 0;
};

class TapGesture final : public Gesture {
public:
    /// A press may last this much longer, and wander this much further, than a human tap usually does.
    float thresholdSeconds = 0.05f;
    float thresholdUnits = USUAL_TAP_WANDER;
    /// Reports Began when the finger comes down.
    bool reportsBegin = false;

private:
    void OnFingersChanged() override;
    void OnExtraFinger() override { Fail(); }
    void OnUpdate() override;
    void OnLift() override;
};

/// It begins with its focus still where the finger came down, and has caught up with the finger a moment later.
class PanGesture final : public Gesture {
public:
    /// How much further than a tap may wander the finger must go.
    float thresholdUnits = 0.01f;
    /// After this long below this speed, in inches a second, the finger must move `thresholdUnits` to be heard again.
    float restartSeconds = 0.05f;
    float restartSpeed = 0.01f;

private:
    void OnUpdate() override;
    void OnLift() override;
    bool IsResting() const;

    CatchUp catchUp;
    double movedAt = 0;
};

class PinchGesture final : public Gesture {
public:
    PinchGesture() { maxTouches = 2; }

    /// The factor since the last report.
    float ScaleMultiplier() const { return multiplier; }

    float zoomSpeed = 1;
    float thresholdUnits = 0.05f;

private:
    void OnFingersChanged() override;
    void OnUpdate() override;
    void OnLift() override;
    void OnWholePinch(Vec2 position, float factor) override;
    bool ReportFactor(GestureState newState, float factor);
    bool Follow();
    float Spread() const;

    CatchUp catchUp;
    float reportedSpread = 1;
    float multiplier = 1;
};

class LongPressGesture final : public Gesture {
public:
    float minimumSeconds = 0.6f;

private:
    void OnUpdate() override;
    void OnLift() override;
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

private:
    void OnFingersChanged() override { setOutAt.reset(); }
    void OnUpdate() override;
    void OnLift() override { EndIfComplete(); }
    void EndIfComplete();
    bool IsLongAndFastEnough() const;

    /// A finger may rest before it swipes; its speed counts from when it left that place.
    std::optional<double> setOutAt;
};

} // namespace engine
