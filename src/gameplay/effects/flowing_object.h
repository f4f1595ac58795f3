#pragma once

#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"

namespace LookCloser {

/// A pooled particle that swells, flies along a bow, shrinks and goes back to the pool.
class FlowingObject final : public engine::Component, public engine::IPoolable {
public:
    static void Describe(engine::Fields<FlowingObject>& fields);

    /// Returns the seconds that the flight will take.
    float StartAnim(engine::Vec3 startPos, engine::Vec3 endPos);
    void ResetState();

    void OnSpawn() override { ResetState(); }
    void OnDespawn() override {}

private:
    // Each is a range from which every flight draws anew.
    engine::Vec2 endSize;
    engine::Vec2 sizeStartDuration;
    engine::Vec2 sizeEndDuration;
    engine::Vec2 travelDuration;
    /// To the left of the straight way.
    engine::Vec2 bowDistance;

    engine::Sequence animationSequence;
};

} // namespace LookCloser
