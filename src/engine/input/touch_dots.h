#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Draws a dot under each finger, over everything else, while the gesture hub is told to show touches.
class TouchDots final : public Drawable {
public:
    /// On an object of its own that outlasts every scene.
    static Ref<SceneObject> Create();

    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Mat4& worldToScreen) override;
    Bounds WorldBounds() const override;
};

} // namespace engine
