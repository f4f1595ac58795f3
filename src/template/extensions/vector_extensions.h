#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <glm/ext/vector_int3.hpp>

namespace engine {
class Camera;
}

namespace KivoGames {

/// A line through `origin`, whose direction has length one.
struct Ray {
    Ray(engine::Vec3 from, engine::Vec3 towards) : origin(from), direction(engine::Normalized(towards)) {}

    engine::Vec3 origin;
    engine::Vec3 direction;
};

/// Angles are degrees, counter-clockwise from the right.
namespace Vector2Extensions {

inline engine::Vec3 xy0(engine::Vec2 v) {
    return {v.x, v.y, 0};
}
inline engine::Vec3 x0y(engine::Vec2 v) {
    return {v.x, 0, v.y};
}
inline engine::Vec2 Abs(engine::Vec2 v) {
    return glm::abs(v);
}

/// Above -90 and up to 270. A zero vector gives 180.
float ToAngle(engine::Vec2 v);
/// The difference of the two directions, not brought into any range.
float AngleTo(engine::Vec2 first, engine::Vec2 second);
engine::Vec2 Rotate(engine::Vec2 v, float degrees);
/// Moves a screen point by a distance in centimetres.
engine::Vec2 AddScreenSpaceCm(engine::Vec2 v, engine::Vec2 cm);

} // namespace Vector2Extensions

namespace Vector3Extensions {

inline engine::Vec2 xy(engine::Vec3 v) {
    return {v.x, v.y};
}
inline engine::Vec2 xz(engine::Vec3 v) {
    return {v.x, v.z};
}
inline engine::Vec2 yz(engine::Vec3 v) {
    return {v.y, v.z};
}
inline engine::Vec2 zy(engine::Vec3 v) {
    return {v.z, v.y};
}
inline engine::Vec3 x0z(engine::Vec3 v) {
    return {v.x, 0, v.z};
}
inline engine::Vec3 Abs(engine::Vec3 v) {
    return glm::abs(v);
}

/// Strictly closer together than `threshold`.
bool Approximately(engine::Vec3 first, engine::Vec3 second, float threshold);
/// Rounds down, or else to the nearest integer with a half going to the even one.
glm::ivec3 ToInt(engine::Vec3 v, bool willRound = false);
/// The degrees between the x axis and the way from one point to the other; negative when that leads down.
float AngleTo(engine::Vec3 from, engine::Vec3 to);

/// The result is scaled by the length of `direction`.
float DistanceToLine(engine::Vec3 v, engine::Vec3 origin, engine::Vec3 direction);
float DistanceToLine(engine::Vec3 v, const Ray& ray);
engine::Vec3 NearestPointOnLine(engine::Vec3 v, engine::Vec3 origin, engine::Vec3 direction);
engine::Vec3 NearestPointOnLine(engine::Vec3 v, const Ray& ray);

/// In the plane of x and y.
engine::Vec3 GetRandomPositionOnCircle(engine::Vec3 center, float radius);
/// In front of the camera and within its view, edges included. A missing camera sees nothing.
bool IsVisibleToCamera(engine::Vec3 position, engine::Ref<engine::Camera> camera);

} // namespace Vector3Extensions

} // namespace KivoGames
