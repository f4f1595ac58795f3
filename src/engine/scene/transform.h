#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

/// Where a scene object stands. Y points up.
///
/// Every object also has a rectangle, which UI fills and which is simply empty on other objects. Its two anchors
/// are fractions of the parent's rectangle. It is larger than the space between them by its size delta, and its
/// pivot, the object's origin, lies at the anchored position from the matching point between them.
class Transform {
public:
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value) { Change(rotation, value); }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { Change(scale, value); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    /// The last column of the world matrix, without making the rest of it afresh.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat value);
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    /// Counts the changes to its placement or to that of any object above it. Those between two makings of its world
    /// matrix count once, so that a count taken just after one is passed by the next change.
    std::uint32_t Moves() const { return moves; }
    Vec3 PointToWorld(Vec3 local) const { return TransformPoint(LocalToWorld(), local); }
    /// An axis that is scaled to nothing gives zero.
    Vec3 PointToLocal(Vec3 world) const;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    Vec2 AnchoredPosition() const { return Vec2(offset); }
    void SetAnchoredPosition(Vec2 value) { Change(offset, Vec3(value, offset.z)); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

    Vec2 Size() const;
    /// Sets the size delta so that the rectangle has this size between its present anchors.
    void SetSize(Vec2 value);
    Rect LocalRect() const { return {-pivot * Size(), Size()}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Takes over the other's local placement and rectangle.
    void CopyPlacement(const Transform& other);

protected:
    Transform();
    ~Transform();

    /// Marks this object and all below it as moved.
    void Invalidate();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

    Vec2 AnchorPoint() const;
    Vec2 AnchoredSize() const;
    void Refresh() const;

    Vec3 offset;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;

    // Everything below a stale object is stale too.
    mutable bool isStale = true;
    std::uint32_t moves = 0;
    mutable Mat4 localToWorld;
    mutable Vec2 size;
};

} // namespace engine
