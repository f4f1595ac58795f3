#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <concepts>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// A count read from a file or a server may already stand at a limit of its type. It stays there: past it, it would
// wrap to the other end.

template <std::integral T>
constexpr T OneMore(T count) {
    return count < std::numeric_limits<T>::max() ? count + 1 : count;
}

template <std::integral T>
constexpr T OneLess(T count) {
    return count > std::numeric_limits<T>::min() ? count - 1 : count;
}

/// `vector` at length one. A vector too short to have a direction gives zero.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

/// Turns about x, then y, then z. A positive z is counter-clockwise on screen.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle within half a turn of zero.
Vec3 ToEuler(Quat rotation);

/// An upright rectangle given by its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
    }
    Rect Intersection(const Rect& other) const {
        return Between(glm::max(min, other.min), glm::min(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

/// An upright box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds At(Vec3 point) { return {point, point}; }
    /// The box around `rect` once `matrix` has moved it.
    static Bounds Around(const Rect& rect, const Mat4& matrix);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) {
        Include(other.min);
        Include(other.max);
    }
};

} // namespace engine
