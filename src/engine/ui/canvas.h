#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_context.h"

namespace engine {

/// The top of a UI tree, which it draws and hit-tests in hierarchy order. It sizes and scales its own object to fill
/// the screen, so that the reference size always fits. With a camera it lies in that camera's world and sorts among
/// its sprites; without one it is drawn over all cameras and a world unit is a pixel.
/// A canvas inside another only gives its subtree a sorting layer and order of its own. Any other drawable below
/// a canvas is drawn by it, at its place in the hierarchy.
class Canvas final : public Drawable {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The nearest canvas on or above an object. Throws when there is none.
    static Canvas& Of(const SceneObject& object);
    /// The object of the frontmost graphic of all canvases that takes input there.
    static Ref<SceneObject> HitTestAll(Vec2 screenPoint);
    static void FitAllToScreen();

    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    /// Takes up a change of the camera or the screen now instead of in the frame's layout phase.
    void FitToScreen();
    /// Screen pixels a UI unit.
    float ScaleFactor() const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    /// Where a point of the screen lies in the space of an object below this canvas; nowhere while it is scaled flat.
    std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) const;

    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(DrawList& list, const Mat4& worldToScreen) override;
    Bounds WorldBounds() const override;

    Ref<Camera> worldCamera;
    Vec2 referenceSize{1080, 1920};

private:
    int CreationOrder() const override { return std::numeric_limits<int>::min(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Object().holdsCanvas = false; }

    /// What a fit to the screen reads.
    struct FitInputs {
        bool operator==(const FitInputs&) const = default;

        /// The placement of its object and of those above it, as counted just after the fit.
        std::uint32_t moves;
        Vec2 screen;
        Vec2 referenceSize;
        const Camera* camera;
        float orthographicSize;
        float leastWidth;
        Vec3 cameraPosition;
        Quat cameraRotation;
    };

    FitInputs InputsOfFit() const;
    Mat4 WorldToScreenMatrix() const;
    Ref<SceneObject> HitTest(Vec2 screenPoint) const;

    /// Those of the last fit; none while it lies in another canvas.
    std::optional<FitInputs> fitted;
};

/// Fades and switches everything on its object and below it.
class CanvasGroup final : public UiModifier {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    void Modify(UiContext& context) const override;

    float alpha = 1;
    bool isInteractable = true;
    /// When off, touches pass through.
    bool blocksTouches = true;
};

/// Hides what lies below its object and outside its rectangle, from the eye and from touches.
class Clip final : public UiModifier {
public:
    static void Describe(Fields<Clip>& fields);

    void Modify(UiContext& context) const override;

    /// Round corners hide from the eye only.
    float cornerRadius = 0;
};

} // namespace engine
