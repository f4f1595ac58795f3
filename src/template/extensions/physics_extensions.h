#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace KivoGames::PolygonShapeExtensions {

/// Gives the collider the sprite's outlines.
void UpdatePhysicsShape(engine::PolygonCollider& collider, const engine::Sprite& sprite);

} // namespace KivoGames::PolygonShapeExtensions

namespace KivoGames::PhysicsBodyExtensions {

/// Pushes the body away from a point, with a force that fades to nothing at the radius.
void AddExplosionForce(engine::Body& body, float explosionForce, engine::Vec3 explosionPosition, float explosionRadius);
/// Adds an upward push that is the same at any distance, and smaller the larger `upliftModifier` is.
void AddExplosionForce(engine::Body& body, float explosionForce, engine::Vec3 explosionPosition, float explosionRadius,
                       float upliftModifier);

} // namespace KivoGames::PhysicsBodyExtensions
