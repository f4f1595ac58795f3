#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace LookCloser {

/// The bubble that zigzags down the screen and offers a hint to whoever taps it.
class FlyingHintController final : public engine::Component {
public:
    static void Describe(engine::Fields<FlyingHintController>& fields);

    void StartMoving();
    void Hide();
    void OnButtonClicked();
    /// From the launch until it has shrunk away.
    bool IsFlying() const { return state != State::Hidden; }

    /// It fell out of view, as opposed to being hidden on the way.
    engine::Event<> OnMoveComplete;

private:
    enum class State { Hidden, Falling, Shrinking };

    void OnCreate() override;

    void MoveY();
    void DecideTarget();
    void MoveX(float target);
    void MoveComplete();
    void HideComplete();
    void StopTweens();

    engine::Curve fallCurve;
    engine::Vec2 initialPosition;
    State state = State::Hidden;
};

} // namespace LookCloser
