#pragma once

#include "engine/scene/object_pool.h"
#include "engine/tween/ease.h"

namespace KivoGames::KivoFlow {

/// A flight straight at the target, bent by a sideways drift that fades.
struct DistortedMovementSettings {
    engine::Vec2 DistortionDirection;
    /// Relative to the pull of the target.
    float DistortionMagnitude = 1;
    /// With 0.1 seconds or less the drift never fades.
    float DistortionFadeTime = 1;
    /// UI units in 60 frames.
    float Speed = 1000;
    float Delay = 0;
};

/// A flight that first spreads out and then heads for the target.
struct TwoStepMovementSettings {
    float Delay = 0;
    float SpreadTime = 1;
    /// The distance spread is drawn from between these two.
    float SpreadMinSpeed = 25;
    float SpreadMaxSpeed = 100;
    float MoveTime = 1;
    engine::Vec2 SpreadDirection;
    engine::Ease SpreadEaseType = engine::DEFAULT_EASE;
    engine::Ease MoveEaseType = engine::DEFAULT_EASE;
};

/// One pooled piece of a reward. It flies to a point of its parent, reports its value and returns to the pool.
class KivoFlowPiece final : public engine::Component, public engine::IPoolable {
public:
    void Init(engine::Vec2 target, double value, const DistortedMovementSettings& settings);
    void Init(engine::Vec2 target, double value, const TwoStepMovementSettings& settings);

    void DistortedMovement();
    void TwoStepMovement() { Start(TwoStepFlowRoutine()); }
    /// Shrinks away and returns to the pool.
    void FadeOut();

    void OnSpawn() override {}
    void OnDespawn() override;

    std::function<void(double value)> OnKivoReach;

private:
    void OnEnable() override;

    engine::Routine DistortedFlowRoutine();
    engine::Routine DistortionDiminishRoutine();
    engine::Routine TwoStepFlowRoutine();
    void Land();

    engine::Vec2 moveTarget;
    double kivoValue = 0;
    DistortedMovementSettings distortedMovementSettings;
    TwoStepMovementSettings twoStepMovementSettings;
    bool isDrifting = false;
};

} // namespace KivoGames::KivoFlow
