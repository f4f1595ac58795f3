/*
 * Places and boxes are carried into the local space of a view or canvas and measured there.
 * Scrolling to a target builds on this: its box is taken in the view's space, its distance from
 * the middle becomes a share of the hidden content, and the clamped result is set as the new
 * position.
 */
#include "template/extensions/rect_extensions.h"

namespace KivoGames {

using namespace engine;

bool RectExtensions::CollidesWith(const Rect& r1, const Rect& r2) {
    // The distance between the centres less half of both sizes: centres 5 apart with widths 4 and
    // 6 give 0, which still collides.
    const Vec2 gap = glm::abs(r1.min - r2.min) - (r1.size + r2.size) / 2.0f;
    return gap.x <= 0 && gap.y <= 0;
}

Bounds UiRectExtensions::TransformBoundsTo(Ref<SceneObject> source, const Transform& target) {
    if (!source) {
        return {};
    }
    const auto corners = source->WorldCorners();
    // Starting at a corner keeps the target's origin out of the box unless the rectangle really
    // reaches it.
    Bounds box = Bounds::At(target.PointToLocal(corners.front()));
    for (const Vec3& corner : corners) {
        box.Include(target.PointToLocal(corner));
    }
    return box;
}

Rect UiRectExtensions::SimpleRect(const Transform& transform) {
    return {Vec2(transform.Position()), transform.Size()};
}

float ScrollViewExtensions::NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance) {
    const SceneObject& view = scrollView.View();
    // Only the part of the content that exceeds the view can be scrolled: with content of 300 in a
    // view of 100, a distance of 50 is 0.25.
    const float hidden = UiRectExtensions::TransformBoundsTo(scrollView.content, view).Size()[axis] - view.Size()[axis];
    return hidden != 0 ? distance / hidden : 0;
}

Vec2 ScrollViewExtensions::GetScrollToCenter(const ScrollView& scrollView, Ref<SceneObject> target) {
    const SceneObject& view = scrollView.View();
    const Vec2 way = view.LocalRect().Center() - Vec2(UiRectExtensions::TransformBoundsTo(target, view).Center());
    const Vec2 change(NormalizeScrollDistance(scrollView, 0, way.x), NormalizeScrollDistance(scrollView, 1, way.y));
    // The content moves against the normalised position, hence the minus. A target 80 right of the
    // middle with 200 hidden gives a change of -0.4, so position 0.1 becomes 0.5.
    return glm::clamp(scrollView.NormalizedPosition() - change, 0.0f, 1.0f);
}

void ScrollViewExtensions::ScrollToCenter(ScrollView& scrollView, Ref<SceneObject> target) {
    scrollView.SetNormalizedPosition(GetScrollToCenter(scrollView, target));
}

Vec2 ComponentExtensions::WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera) {
    const Vec2 inView((camera ? camera : Camera::Main())->WorldToViewport(worldPosition));
    // The viewport's middle is 0.5, so a point at 0.75 across a canvas 800 wide lands 200 right of
    // the centre.
    return (inView - 0.5f) * canvas.Object().Size();
}

Vec2 ComponentExtensions::WorldToRootCanvas(Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera) {
    return WorldToCanvas(canvas.RootCanvas(), worldPosition, camera);
}

} // namespace KivoGames
