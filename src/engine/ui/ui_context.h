#pragma once

#include "engine/render/mask.h"
#include "engine/scene/component.h"

namespace engine {

/// What an object of a UI tree inherits from itself and the objects above it, while it is drawn or hit-tested.
struct UiContext {
    enum class Purpose { Drawing, HitTesting };

    /// Adds the object's own modifiers.
    void Enter(const SceneObject& object);
    /// Adds those of everything above the object, from the top down.
    void EnterAncestors(const SceneObject& object);

    Mat4 ToScreen(const SceneObject& object) const { return worldToScreen * object.LocalToWorld(); }

    Purpose purpose = Purpose::Drawing;
    Mat4 worldToScreen;
    /// On the screen.
    std::optional<Rect> clip;
    /// The clips that have round corners.
    std::optional<Mask> mask;
    float alpha = 1;
    float brightness = 1;
    bool blocksTouches = true;
};

/// A component that, while it is enabled, changes how its object and all below it are drawn or touched.
class UiModifier : public Component {
public:
    virtual void Modify(UiContext& context) const = 0;
};

} // namespace engine
