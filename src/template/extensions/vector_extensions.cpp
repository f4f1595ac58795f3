/*
 * Does the geometry for directions, lines and points in view. Plane angles go through ToAngle,
 * which fixes the range that AngleTo then subtracts in. The line functions rest on projection and
 * the cross product, and a Ray supplies the direction of length one that makes their results true
 * distances.
 */
#include "template/extensions/vector_extensions.h"

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "template/extensions/number_extensions.h"

#include <glm/trigonometric.hpp>

namespace KivoGames {

using namespace engine;

float Vector2Extensions::ToAngle(Vec2 v) {
    const Vec2 direction = Normalized(v);
    // A zero vector has no direction, and atan2 would give 0 for it.
    if (direction == Vec2(0)) {
        return 180;
    }
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    // atan2 gives -180 to 180. Lifting just the lower left quarter moves the jump to straight
    // down: (-1, -1) goes from -135 to 225 and (0, -1) to 270, while (1, -1) stays -45.
    return direction.x <= 0 && degrees < 0 ? degrees + 360 : degrees;
}

float Vector2Extensions::AngleTo(Vec2 first, Vec2 second) {
    // From (1, -1) to (-1, -1) this is 225 - -45 = 270, not -90.
    return ToAngle(second) - ToAngle(first);
}

Vec2 Vector2Extensions::Rotate(Vec2 v, float degrees) {
    const Vec2 right = FloatExtensions::DegreeToDirection(degrees);
    // Builds the result from the turned axes, the second being the first turned by a quarter. With
    // right at (0, 1), the vector (1, 0) becomes (0, 1) and (0, 1) becomes (-1, 0).
    return v.x * right + v.y * Vec2(-right.y, right.x);
}

Vec2 Vector2Extensions::AddScreenSpaceCm(Vec2 v, Vec2 cm) {
    constexpr float CM_PER_INCH = 2.54f;
    return v + cm / CM_PER_INCH * Device().dpi;
}

bool Vector3Extensions::Approximately(Vec3 first, Vec3 second, float threshold) {
    // Compares squares, which saves the square root. With a threshold of 0 not even equal points
    // match.
    return glm::dot(first - second, first - second) < threshold * threshold;
}

glm::ivec3 Vector3Extensions::ToInt(Vec3 v, bool willRound) {
    // The conversion to integers cuts towards zero, so the rounding comes first: -1.5 is floored
    // to -2 and would otherwise become -1.
    return willRound ? Vec3(std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)) : glm::floor(v);
}

float Vector3Extensions::AngleTo(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // The length is not negative, so this lies between 0 and 180. Depth adds to the angle, but
    // only y decides the sign.
    const float degrees = glm::degrees(std::atan2(glm::length(yz(way)), way.x));
    return to.y < from.y ? -degrees : degrees;
}

float Vector3Extensions::DistanceToLine(Vec3 v, Vec3 origin, Vec3 direction) {
    return glm::length(glm::cross(direction, v - origin));
}

float Vector3Extensions::DistanceToLine(Vec3 v, const Ray& ray) {
    return DistanceToLine(v, ray.origin, ray.direction);
}

Vec3 Vector3Extensions::NearestPointOnLine(Vec3 v, Vec3 origin, Vec3 direction) {
    // Goes through a Ray to bring the direction to length one, which the projection needs.
    return NearestPointOnLine(v, Ray(origin, direction));
}

Vec3 Vector3Extensions::NearestPointOnLine(Vec3 v, const Ray& ray) {
    // The dot product is the signed distance along the line, so the point may lie behind the
    // origin. For the point (3, 4, 0) and the x axis through zero it is 3, which gives (3, 0, 0).
    return ray.origin + ray.direction * glm::dot(v - ray.origin, ray.direction);
}

Vec3 Vector3Extensions::GetRandomPositionOnCircle(Vec3 center, float radius) {
    const float angle = glm::radians(Random().Value() * 360);
    return center + Vec3(std::sin(angle), std::cos(angle), 0) * radius;
}

bool Vector3Extensions::IsVisibleToCamera(Vec3 position, Ref<Camera> camera) {
    if (!camera) {
        return false;
    }
    const Vec3 inView = camera->WorldToViewport(position);
    // A point behind the camera can also project into the unit square, so its depth is checked as
    // well.
    return inView.z > 0 && Rect{Vec2(0), Vec2(1)}.Contains(xy(inView));
}

} // namespace KivoGames
