#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

Vec3 Transform::LocalPosition() const {
    return Vec3(AnchorPoint(), 0) + offset;
}

void Transform::SetLocalPosition(Vec3 position) {
    Change(offset, position - Vec3(AnchorPoint(), 0));
}

Vec3 Transform::Position() const {
    if (!isStale || !parent) {
        return isStale ? LocalPosition() : Vec3(localToWorld[3]);
    }
    // The same sums in the same order as that column of the product in Refresh, whose last factor is 1, so that it
    // is the same number to the bit. A tween that moves an object along one axis reads this every frame.
    const Mat4& outer = parent->LocalToWorld();
    const Vec3 local = LocalPosition();
    return Vec3(outer[0] * local.x + outer[1] * local.y + outer[2] * local.z + outer[3]);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

Quat Transform::Rotation() const {
    return parent ? parent->Rotation() * rotation : rotation;
}

void Transform::SetRotation(Quat value) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // Undone level by level, since the world matrix has no inverse once any axis is flat.
    Vec3 point = glm::conjugate(rotation) * ((parent ? parent->PointToLocal(world) : world) - LocalPosition());
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        point[axis] = scale[axis] == 0 ? 0 : point[axis] / scale[axis];
    }
    return point;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

Vec2 Transform::Size() const {
    Refresh();
    return size;
}

void Transform::SetSize(Vec2 value) {
    SetSizeDelta(value - AnchoredSize());
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return PointToWorld(Vec3(rect.min + Vec2(x, y) * rect.size, 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void Transform::CopyPlacement(const Transform& other) {
    offset = other.offset;
    rotation = other.rotation;
    scale = other.scale;
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    sizeDelta = other.sizeDelta;
    Invalidate();
}

void Transform::Invalidate() {
    if (isStale) {
        return;
    }
    isStale = true;
    ++moves;
    for (const auto& child : children) {
        child->Invalidate();
    }
}

Vec2 Transform::AnchorPoint() const {
    return parent ? (anchorMin + (anchorMax - anchorMin) * pivot - parent->Pivot()) * parent->Size() : Vec2();
}

Vec2 Transform::AnchoredSize() const {
    return parent ? (anchorMax - anchorMin) * parent->Size() : Vec2();
}

void Transform::Refresh() const {
    if (!isStale) {
        return;
    }
    size = AnchoredSize() + sizeDelta;
    // Most objects are not turned, and the identity is what the cast would make of them, to the bit.
    Mat4 local = rotation == Quat(1, 0, 0, 0) ? Mat4(1) : glm::mat4_cast(rotation);
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        local[axis] *= scale[axis];
    }
    local[3] = Vec4(LocalPosition(), 1);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    isStale = false;
}

} // namespace engine
