#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

/// Moves a lens within its bounds. The colliders on its object are where a finger can take hold.
class UncoverToolMovement final : public engine::Component {
public:
    static void Describe(engine::Fields<UncoverToolMovement>& fields);

    void Move(engine::Vec2 screenPixels);
    void HandleBounds();

    engine::Vec2 minWorldBounds;
    engine::Vec2 maxWorldBounds;

private:
    /// World units a screen width. The width of the view keeps the lens under the finger.
    float moveSpeed = 1;
    engine::Ref<engine::SceneObject> moveTransform;
};

} // namespace LookCloser
