#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

// Measuring rectangles, and carrying places between the world, canvases and scroll views.

namespace KivoGames::RectExtensions {

/// Takes each rectangle's `min` as its centre, as SimpleRect gives it. Rectangles that only touch collide.
bool CollidesWith(const engine::Rect& r1, const engine::Rect& r2);

} // namespace KivoGames::RectExtensions

namespace KivoGames::UiRectExtensions {

/// The box around the rectangle of `source` in the local space of `target`; all zero for a missing source.
engine::Bounds TransformBoundsTo(engine::Ref<engine::SceneObject> source, const engine::Transform& target);
/// Its position in the world with its size in its own units.
engine::Rect SimpleRect(const engine::Transform& transform);

} // namespace KivoGames::UiRectExtensions

namespace KivoGames::ScrollViewExtensions {

/// A distance in the view as a change of the normalised position along x (0) or y (1).
/// Zero when the content is exactly as large as the view.
float NormalizeScrollDistance(const engine::ScrollView& scrollView, int axis, float distance);
/// The normalised position that brings `target` as near to the middle of the view as the content allows.
engine::Vec2 GetScrollToCenter(const engine::ScrollView& scrollView, engine::Ref<engine::SceneObject> target);
void ScrollToCenter(engine::ScrollView& scrollView, engine::Ref<engine::SceneObject> target);

} // namespace KivoGames::ScrollViewExtensions

namespace KivoGames::ComponentExtensions {

/// Where a camera, by default the main one, shows a point of the world, measured from the canvas's centre.
engine::Vec2 WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 worldPosition,
                           engine::Ref<engine::Camera> camera = {});
engine::Vec2 WorldToRootCanvas(engine::Canvas& canvas, engine::Vec3 worldPosition,
                               engine::Ref<engine::Camera> camera = {});

} // namespace KivoGames::ComponentExtensions
