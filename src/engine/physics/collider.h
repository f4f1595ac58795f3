#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A shape in its object's own space that can be asked whether it covers a point of the world.
class Collider : public Component {
public:
    virtual bool Contains(Vec2 worldPoint) const = 0;
    virtual Bounds WorldBounds() const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    bool Contains(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;

    Vec2 size{1};
    Vec2 offset;
};

class CircleCollider final : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    bool Contains(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;

    float radius = 0.5f;
    Vec2 offset;
};

class PolygonCollider final : public Collider {
public:
    static void Describe(Fields<PolygonCollider>& fields);

    bool Contains(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;

    std::vector<std::vector<Vec2>> paths;
};

/// The enabled colliders that cover the point, in the order enabled.
std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint);

} // namespace engine
