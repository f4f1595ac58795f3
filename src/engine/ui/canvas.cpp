/*
 * Fits every top canvas to the screen, then walks its tree to draw it or to find what a touch
 * hits. Both walks pass a UiContext by value, so what an object adds to it reaches its own subtree
 * and not its siblings. Drawing takes an object before its children; hit testing goes the opposite
 * way, so what is drawn last is hit first. A walk stops at a nested canvas, which starts its own
 * with the context gathered from its ancestors. Enabled canvases stand in a per-run roster,
 * through which the static methods reach them.
 */
#include "engine/ui/canvas.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/roster.h"
#include "engine/ui/as_kind.h"
#include "engine/ui/graphic.h"

#include <glm/ext/matrix_float2x2.hpp>
#include <glm/matrix.hpp>

#include <utility>

namespace engine {
namespace {

/// How far in front of its camera a canvas lies.
constexpr float PLANE_DISTANCE = 10;

// At least one pixel each way, so that neither it nor the scale factor made from it is ever a zero
// divisor.
Vec2 ScreenSize() {
    return glm::max(Device().screenSize, 1);
}

/// The canvas on the object or the nearest above it. Drawing asks this of every label in every frame.
Canvas* NearestCanvas(const SceneObject* object) {
    for (; object; object = object->Parent().Get()) {
        // Canvases are created before anything else of what becomes active, parents first, and each marks its
        // object, so only an inactive object's components need looking through.
        if (!object->holdsCanvas && object->IsActive()) {
            continue;
        }
        for (const auto& component : object->Components()) {
            if (Canvas* canvas = AsKind<Canvas>(*component)) {
                return canvas;
            }
        }
    }
    return nullptr;
}

/// Screen pixels a UI unit under a canvas at the top of its tree.
float ScaleFactorOfRoot(const Canvas& root) {
    // A screen of 1080 by 2400 with a reference of 1080 by 1920 gives the ratios 1 and 1.25. The
    // smaller one is taken, so the canvas becomes 1080 by 2400 units and the whole reference size
    // fits.
    const Vec2 ratio = ScreenSize() / glm::max(root.referenceSize, 1.0f);
    return std::min(ratio.x, ratio.y);
}

Vec3 ScreenToWorldOfRoot(const Canvas& root, Vec2 screenPoint) {
    const Camera* const camera = root.worldCamera.Get();
    return camera ? camera->ScreenToWorld({screenPoint, PLANE_DISTANCE}) : Vec3(screenPoint, 0);
}

/// A nested canvas takes its own turn.
bool BelongsToParentsCanvas(const SceneObject& child) {
    return child.IsActive() && !child.holdsCanvas;
}

std::optional<Vec2> FromScreen(const Mat4& toScreen, Vec2 screenPoint) {
    // Only the x and y axes matter, since a point of the UI has a local z of 0. When they span
    // next to no area, the object is scaled flat and there is no inverse to take.
    const glm::mat2 axes(toScreen);
    if (std::abs(glm::determinant(axes)) < 1e-10f) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

// Graphics get the clip, the mask and the groups' alpha; other drawables get the matrix alone. A
// canvas must be left out, because the walk also visits the canvas's own object and drawing it
// from here would start the same walk again without end.
void DrawComponent(Component& component, const UiContext& context, DrawList& list) {
    if (auto* graphic = AsKind<Graphic>(component)) {
        const Color& own = graphic->color;
        const float light = context.brightness;
        if (own.a > 0) {
            const Mask* mask = context.mask ? &*context.mask : nullptr;
            graphic->Draw(list, {.material = graphic->material.get(), .clip = context.clip, .mask = mask},
                          context.ToScreen(component.Object()),
                          {own.r * light, own.g * light, own.b * light, own.a * context.alpha});
        }
    } else if (auto* drawable = AsKind<Drawable>(component); drawable && !AsKind<Canvas>(component)) {
        drawable->Draw(list, context.worldToScreen);
    }
}

void DrawTree(const SceneObject& object, UiContext context, DrawList& list) {
    context.Enter(object);
    // Groups only multiply alpha and clips only shrink, so nothing further down could become
    // visible again and the whole subtree is skipped.
    if (context.alpha <= 0 || (context.clip && context.clip->IsEmpty())) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) {
            Contain(component.get(), [&] { DrawComponent(*component, context, list); });
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (BelongsToParentsCanvas(object.Child(i))) {
            DrawTree(object.Child(i), context, list);
        }
    }
}

SceneObject* HitTestTree(SceneObject& object, UiContext context, Vec2 screenPoint) {
    context.Enter(object);
    // Either condition rules out the whole subtree, not just this object.
    if (!context.blocksTouches || (context.clip && !context.clip->Contains(screenPoint))) {
        return nullptr;
    }
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        if (BelongsToParentsCanvas(object.Child(i))) {
            if (SceneObject* hit = HitTestTree(object.Child(i), context, screenPoint)) {
                return hit;
            }
        }
    }
    // An object that takes no input gives null, so the search goes on to the siblings drawn before
    // it and then to its parent.
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (!graphic || !graphic->IsEnabled() || !graphic->takesInput) {
        return nullptr;
    }
    // A full-screen dimmer must catch the outermost pixels too, whichever way its corners were rounded.
    constexpr float MARGIN = 0.01f;
    const Rect rect = object.LocalRect();
    const std::optional<Vec2> point = FromScreen(context.ToScreen(object), screenPoint);
    return point && Rect{rect.min - MARGIN, rect.size + 2 * MARGIN}.Contains(*point) ? &object : nullptr;
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Drawable>();
    fields.Add("worldCamera", &Canvas::worldCamera);
    fields.Add("referenceSize", &Canvas::referenceSize);
}

// The mark has to be set before anything looks up the tree, since NearestCanvas passes over active
// objects without it.
void Canvas::OnCreate() {
    Object().holdsCanvas = true;
    FitToScreen();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    PerRun<Roster<Canvas>>().Add(*this);
    // FitAllToScreen misses a canvas that is off the roster, so changes made while it was disabled
    // are caught up with here.
    FitToScreen();
}

void Canvas::OnDisable() {
    PerRun<Roster<Canvas>>().Remove(*this);
    Drawable::OnDisable();
}

Canvas& Canvas::Of(const SceneObject& object) {
    // The pointer goes through a Ref so that a missing canvas throws instead of being dereferenced
    // as null.
    return *Ref<Canvas>(NearestCanvas(&object));
}

const Canvas& Canvas::RootCanvas() const {
    // The search starts at the parent, or the canvas would find itself.
    const Canvas* const outer = NearestCanvas(Object().Parent().Get());
    return outer ? outer->RootCanvas() : *this;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(std::as_const(*this).RootCanvas());
}

float Canvas::ScaleFactor() const {
    return ScaleFactorOfRoot(RootCanvas());
}

void Canvas::FitAllToScreen() {
    // A fit from the same inputs onto an object that nothing has moved since would change nothing.
    PerRun<Roster<Canvas>>().ForEach([](Canvas& canvas) {
        // A nested canvas has no stored inputs, so it is asked again each time and gets its fit
        // once it no longer lies in another canvas.
        if (!canvas.fitted || *canvas.fitted != canvas.InputsOfFit()) {
            canvas.FitToScreen();
        }
    });
}

Canvas::FitInputs Canvas::InputsOfFit() const {
    const Camera* const camera = worldCamera.Get();
    if (!camera) {
        return {Object().Moves(), ScreenSize(), referenceSize, nullptr, 0, 0, Vec3(), Quat(1, 0, 0, 0)};
    }
    return {Object().Moves(),
            ScreenSize(),
            referenceSize,
            camera,
            camera->orthographicSize,
            camera->leastWidth,
            camera->Object().Position(),
            camera->Object().Rotation()};
}

void Canvas::FitToScreen() {
    // Cleared before the early return, so that a canvas that has come to lie in another keeps no
    // inputs from its time at the top.
    fitted.reset();
    // Walking up to the top costs more than all the rest, so it is done once.
    if (NearestCanvas(Object().Parent().Get())) {
        return;
    }
    FitInputs inputs = InputsOfFit();
    const Vec2 screen = ScreenSize();
    const float factor = ScaleFactorOfRoot(*this);
    // A camera that sees 10 world units over 2000 pixels gives 0.005 a pixel; at a factor of 1.5
    // the object is then scaled to 0.0075.
    const float worldPerPixel = worldCamera ? worldCamera->ViewSize().y / screen.y : 1;
    SceneObject& object = Object();
    const Vec3 inherited = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    // With the pivot in the middle, the position set below is that of the screen's centre.
    object.SetPivot(Vec2(0.5f));
    object.SetSize(screen / factor);
    // Dividing by the parent's world scale cancels it out. The lower bound keeps a parent scaled
    // to zero from causing a division by zero.
    object.SetLocalScale(factor * worldPerPixel / glm::max(inherited, 1e-6f));
    object.SetRotation(worldCamera ? worldCamera->Object().Rotation() : Quat(1, 0, 0, 0));
    object.SetPosition(ScreenToWorldOfRoot(*this, screen / 2.0f));
    // Made now, so that any later change to the object's placement counts as a move.
    object.LocalToWorld();
    // The fit itself moves the object, so the count read before it would never match and the
    // canvas would be fitted again every time.
    inputs.moves = object.Moves();
    fitted = inputs;
}

Mat4 Canvas::WorldToScreenMatrix() const {
    // The root's camera counts; one set on a nested canvas is not read.
    const Ref<Camera> camera = RootCanvas().worldCamera;
    return camera ? camera->WorldToScreenMatrix() : Mat4(1);
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    return TransformPoint(WorldToScreenMatrix(), worldPoint);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return ScreenToWorldOfRoot(RootCanvas(), screenPoint);
}

std::optional<Vec2> Canvas::ScreenToLocal(const SceneObject& object, Vec2 screenPoint) const {
    return FromScreen(WorldToScreenMatrix() * object.LocalToWorld(), screenPoint);
}

bool Canvas::IsDrawnBy(const Camera* camera) const {
    // A nested canvas follows its root, so it is not drawn while the root is disabled. A null
    // camera matches a root that has none.
    const Canvas& root = RootCanvas();
    return root.IsEnabled() && root.worldCamera.Get() == camera;
}

void Canvas::Draw(DrawList& list, const Mat4& worldToScreen) {
    UiContext context{UiContext::Purpose::Drawing, worldToScreen};
    // Gives a nested canvas the fades and clips of the groups above it, which its own walk would
    // not come across.
    context.EnterAncestors(Object());
    DrawTree(Object(), context, list);
}

Bounds Canvas::WorldBounds() const {
    const SceneObject& root = RootCanvas().Object();
    return Bounds::Around(root.LocalRect(), root.LocalToWorld());
}

Ref<SceneObject> Canvas::HitTest(Vec2 screenPoint) const {
    UiContext context{UiContext::Purpose::HitTesting, WorldToScreenMatrix()};
    context.EnterAncestors(Object());
    return HitTestTree(Object(), context, screenPoint);
}

Ref<SceneObject> Canvas::HitTestAll(Vec2 screenPoint) {
    Ref<SceneObject> frontmost;
    std::optional<std::tuple<bool, int, SortingLayer, int>> frontRank;
    PerRun<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        const Camera* camera = canvas.RootCanvas().worldCamera.Get();
        // Compared from left to right: a canvas without a camera beats all that have one, then
        // come camera depth, sorting layer and order.
        const std::tuple rank(!camera, camera ? camera->depth : 0, canvas.sortingLayer, canvas.sortingOrder);
        // Asked with the root's own camera, IsDrawnBy comes down to whether the root is enabled.
        const bool isShown = canvas.IsDrawnBy(camera) && (!camera || camera->IsActiveAndEnabled());
        // An empty rank is less than any other, so the first canvas always qualifies. Among equals
        // the one visited later wins. The rank is raised only on a hit, so a canvas in front that
        // is missed does not hide those behind it.
        if (isShown && rank >= frontRank) {
            if (const Ref<SceneObject> hit = canvas.HitTest(screenPoint)) {
                frontmost = hit;
                frontRank = rank;
            }
        }
    });
    return frontmost;
}

} // namespace engine
