#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {

/// The top of a UI tree, which it draws and hit-tests in hierarchy order. It sizes and scales its own object to fill
/// the screen, so that the reference size always fits. With a camera it lies in that camera's world and sorts among
/// its sprites; without one it is drawn over all cameras and a world unit is a pixel.
/// A canvas inside another only gives its subtree a sorting layer and order of its own.
class Canvas final : public Drawable {
public:
    static void Describe(Fields<Canvas>& fields);

    Canvas& RootCanvas();
    /// Screen pixels a UI unit.
    float ScaleFactor() const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;

    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Mat4& worldToScreen) override;
    Bounds WorldBounds() const override;

    Ref<Camera> worldCamera;
    Vec2 referenceSize{1080, 1920};
};

/// Fades and switches everything on its object and below it.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha = 1;
    bool isInteractable = true;
    /// When off, touches pass through.
    bool blocksTouches = true;
};

/// Hides what lies below its object and outside its rectangle, from the eye and from touches.
class Clip final : public Component {};

} // namespace engine
