/*
 * Converts Euler angles in degrees to and from quaternions, and boxes transformed rectangles.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    return {glm::radians(degrees)};
}

Vec3 ToEuler(Quat rotation) {
    return glm::degrees(glm::eulerAngles(rotation));
}

Bounds Bounds::Around(const Rect& rect, const Mat4& matrix) {
    // Grows from one moved corner over the other three, so a unit square turned by 45 degrees gets
    // a box about 1.41 wide.
    Bounds box = At(TransformPoint(matrix, Vec3(rect.min, 0)));
    for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        box.Include(TransformPoint(matrix, Vec3(rect.min + corner * rect.size, 0)));
    }
    return box;
}

} // namespace engine
