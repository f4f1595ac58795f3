/*
 * Answers which shapes cover a world point. Enabling a collider puts it in a roster kept per run
 * and disabling takes it out; CollidersAt walks that roster and asks each one. The Contains
 * methods bring the point into the object's own space and test the unscaled shape there, while the
 * WorldBounds methods go the other way and carry the shape out into the world.
 */
#include "engine/physics/collider.h"

#include "engine/core/per_run.h"
#include "engine/core/roster.h"

#include <glm/ext/matrix_float2x2.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

using Mat2 = glm::mat2;

/// The point of the object's own plane that is seen at a point of the world. There is none when the object is scaled
/// to nothing, and it then covers nothing.
std::optional<Vec2> ToLocal(const SceneObject& object, Vec2 worldPoint) {
    // Keeps only the upper left two by two of the matrix, rotation and scale without translation,
    // which is why the position is subtracted separately below.
    const Mat2 axes(object.LocalToWorld());
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (worldPoint - Vec2(object.Position()));
}

/// Whether a ray from the point to the right crosses the outline an odd number of times.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // One end counts as above only when strictly higher, so a corner level with the point is
        // not counted twice where the outline passes through it. Level edges are skipped too,
        // which keeps the division below from being by zero.
        if ((from.y > point.y) != (to.y > point.y)) {
            // For an edge from (0, 0) to (4, 2) and a point at height 1, the crossing lies at x =
            // 2, so a point at x = 1 flips the result and one at x = 3 does not.
            isInside ^= point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        }
    }
    return isInside;
}

} // namespace

void Collider::OnEnable() {
    PerRun<Roster<Collider>>().Add(*this);
}

void Collider::OnDisable() {
    PerRun<Roster<Collider>>().Remove(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("size", &BoxCollider::size);
    fields.Add("offset", &BoxCollider::offset);
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const std::optional<Vec2> point = ToLocal(Object(), worldPoint);
    return point && Rect{offset - size / 2.0f, size}.Contains(*point);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds::Around({offset - size / 2.0f, size}, Object().LocalToWorld());
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Add("radius", &CircleCollider::radius);
    fields.Add("offset", &CircleCollider::offset);
}

bool CircleCollider::Contains(Vec2 worldPoint) const {
    const std::optional<Vec2> point = ToLocal(Object(), worldPoint);
    return point && glm::distance(*point, offset) <= radius;
}

Bounds CircleCollider::WorldBounds() const {
    // A turned and stretched circle reaches as far along an axis as the matching row of the matrix
    // is long. Scaled by 2 in x and then turned a quarter, the rows have lengths 1 and 2, so the
    // reach is one radius across and two up.
    const Mat2 rows = glm::transpose(Mat2(Object().LocalToWorld()));
    const Vec3 reach = Vec3(glm::length(rows[0]), glm::length(rows[1]), 0) * radius;
    const Vec3 center = Object().PointToWorld(Vec3(offset, 0));
    return {center - reach, center + reach};
}

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Add("paths", &PolygonCollider::paths);
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
    const std::optional<Vec2> point = ToLocal(Object(), worldPoint);
    // Each path is tested alone, so a path inside another cuts no hole.
    return point && std::ranges::any_of(paths, [&](const std::vector<Vec2>& path) { return Encloses(path, *point); });
}

Bounds PolygonCollider::WorldBounds() const {
    std::optional<Bounds> bounds;
    for (const std::vector<Vec2>& path : paths) {
        for (const Vec2& corner : path) {
            const Vec3 point = Object().PointToWorld(Vec3(corner, 0));
            // The first corner seeds the bounds; starting from a default value could draw in a
            // place the shape never touches.
            bounds = bounds.value_or(Bounds::At(point));
            bounds->Include(point);
        }
    }
    return bounds.value_or(Bounds::At(Object().Position()));
}

std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint) {
    std::vector<Ref<Collider>> found;
    PerRun<Roster<Collider>>().ForEach([&](Collider& collider) {
        if (collider.Contains(worldPoint)) {
            found.emplace_back(&collider);
        }
    });
    return found;
}

} // namespace engine
