/*
 * Copies a sprite's outlines to a collider, and pushes bodies away from a point with a force that
 * falls off linearly.
 */
#include "template/extensions/physics_extensions.h"

namespace KivoGames {

using namespace engine;

void PolygonShapeExtensions::UpdatePhysicsShape(PolygonCollider& collider, const Sprite& sprite) {
    collider.paths = sprite.physicsShapes;
}

void PhysicsBodyExtensions::AddExplosionForce(Body& body, float explosionForce, Vec3 explosionPosition,
                                              float explosionRadius) {
    const Vec3 away = body.Object().Position() - explosionPosition;
    const float nearness = 1 - glm::length(away) / explosionRadius;
    if (nearness > 0) {
        // At distance 1 of a radius of 4, a force of 10 pushes with 7.5. The direction loses its z
        // after being normalised, so an offset in depth weakens the push.
        body.AddForce(Vec2(Normalized(away)) * explosionForce * nearness);
    }
}

void PhysicsBodyExtensions::AddExplosionForce(Body& body, float explosionForce, Vec3 explosionPosition,
                                              float explosionRadius, float upliftModifier) {
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius);
    // This is added even beyond the radius. An `upliftModifier` equal to the radius cancels it,
    // and a larger one turns it downward.
    body.AddForce({0, explosionForce * (1 - upliftModifier / explosionRadius)});
}

} // namespace KivoGames
