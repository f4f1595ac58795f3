#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A point mass that moves its object in the plane. It collides with nothing.
class Body final : public Component {
public:
    static void Describe(Fields<Body>& fields);

    /// Acts during the next frame.
    void AddForce(Vec2 force) { pendingForce += force; }
    Vec2 PendingForce() const { return pendingForce; }

    float mass = 1;
    Vec2 velocity;

private:
    void OnUpdate() override;

    Vec2 pendingForce;
};

} // namespace engine
