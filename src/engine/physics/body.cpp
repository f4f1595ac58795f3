/*
 * Turns the force gathered between updates into velocity, then moves the object by that new
 * velocity.
 */
#include "engine/physics/body.h"

#include "engine/core/game_time.h"

namespace engine {

void Body::Describe(Fields<Body>& fields) {
    fields.Add("mass", &Body::mass);
    fields.Add("velocity", &Body::velocity);
}

void Body::OnUpdate() {
    // Emptied whatever the mass, so force cannot pile up while mass is zero.
    const Vec2 force = std::exchange(pendingForce, Vec2(0));
    if (mass > 0) {
        velocity += force / mass * Time().Delta();
    }
    if (velocity != Vec2(0)) {
        Object().SetPosition(Object().Position() + Vec3(velocity * Time().Delta(), 0));
    }
}

} // namespace engine
