/*
 * Scrolls content within a view by drag, by fling and by normalized position. Drags and flings
 * pass through ScrollBy, which stops at the content's edges, while setting a position goes
 * straight to MoveContent. Ways are measured in the view's space and become world units only when
 * the content moves. OnDrag adds up the way since the last update, from which OnUpdate makes a
 * velocity, or lets it fade once the finger is gone.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/game_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <cmath>

namespace engine {
namespace {

/// The finger's speed is averaged over about this long.
constexpr float SPEED_MEMORY_SECONDS = 0.04f;
/// A fling loses two thirds of its speed in about this long.
constexpr float GLIDE_SECONDS = 0.35f;
constexpr float STOPPING_SPEED = 15;
/// Smaller moves are rounding errors, and would keep a still screen from resting.
constexpr float LEAST_MOVE = 0.01f;

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content);
    fields.Add("viewport", &ScrollView::viewport);
    fields.Add("isHorizontal", &ScrollView::isHorizontal);
    fields.Add("isVertical", &ScrollView::isVertical);
}

void ScrollView::OnCreate() {
    // Touches are found through graphics, so an object without one gets an image that cannot be
    // seen.
    if (!Get<Graphic>()) {
        Object().AddComponent<Image>()->color.a = 0;
    }
    Get<Graphic>()->takesInput = true;
}

void ScrollView::OnDisable() {
    LayoutComponent::OnDisable();
    velocity = draggedThisFrame = {};
    isDragged = false;
}

SceneObject& ScrollView::View() const {
    return viewport ? *viewport : Object();
}

std::optional<Rect> ScrollView::ContentRect() const {
    const Vec3 scale = View().WorldScale();
    // A view scaled to nothing has no usable inverse, so points could not be brought into its
    // space.
    if (!content || std::abs(scale.x * scale.y) < 1e-8f) {
        return std::nullopt;
    }
    const auto corners = content->WorldCorners();
    return Rect::Between(View().PointToLocal(corners[0]), View().PointToLocal(corners[2]));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = View().LocalRect();
    const Rect whole = ContentRect().value_or(view);
    const Vec2 hidden = whole.size - view.size;
    const Vec2 passed = view.min - whole.min;
    // A view from 0 to 100 over content from -50 to 250 hides 200 and has passed 50, which gives
    // 0.25. With nothing hidden the answer is left and top, where ScrollBy keeps small content.
    return {hidden.x > LEAST_MOVE ? passed.x / hidden.x : 0, hidden.y > LEAST_MOVE ? passed.y / hidden.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    velocity = {};
    if (const std::optional<Rect> whole = ContentRect()) {
        const Vec2 hidden = whole->size - View().Size();
        // Going from 0.25 to 0.75 with 200 hidden gives -100: the content moves left to show more
        // of its right.
        const Vec2 way = (NormalizedPosition() - position) * hidden;
        MoveContent({hidden.x > LEAST_MOVE ? way.x : 0, hidden.y > LEAST_MOVE ? way.y : 0});
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Canvas& canvas = Canvas::Of(Object());
    const std::optional<Vec2> from = canvas.ScreenToLocal(View(), event.position - event.delta);
    const std::optional<Vec2> to = canvas.ScreenToLocal(View(), event.position);
    if (from && to) {
        isDragged = true;
        draggedThisFrame += *to - *from;
        ScrollBy(*to - *from);
    }
}

void ScrollView::OnUpdate() {
    const float seconds = Time().UnscaledDelta();
    if (seconds <= 0) {
        return;
    }
    // The second test catches a finger that dragged and lifted between two updates, which can
    // still fling.
    if (isDragged || draggedThisFrame != Vec2(0)) {
        // After 0.04 seconds, about 37% of the old velocity is left. A finger held still adds
        // zeros, so pausing before release takes away the fling.
        velocity = glm::mix(draggedThisFrame / seconds, velocity, std::exp(-seconds / SPEED_MEMORY_SECONDS));
        draggedThisFrame = {};
    } else if (glm::length(velocity) > STOPPING_SPEED) {
        velocity *= std::exp(-seconds / GLIDE_SECONDS);
        ScrollBy(velocity * seconds);
    }
}

void ScrollView::LayOut(Step step) {
    if (step == Step::Place) {
        // Even an empty way is limited, which brings the content back within its edges after sizes
        // have changed.
        ScrollBy({});
    }
}

void ScrollView::ScrollBy(Vec2 way) {
    const std::optional<Rect> whole = ContentRect();
    if (!whole) {
        return;
    }
    const Rect view = View().LocalRect();
    // For a view from 0 to 100 and content from -50 to 250, the way may run from -150 to 50. For
    // smaller content least exceeds most, and the limit applied last wins.
    const Vec2 least = view.Max() - whole->Max();
    const Vec2 most = view.min - whole->min;
    // Content that is smaller than the view keeps to its left and its top.
    MoveContent({isHorizontal ? std::min(std::max(way.x, least.x), most.x) : 0,
                 isVertical ? std::max(std::min(way.y, most.y), least.y) : 0});
}

void ScrollView::MoveContent(Vec2 way) {
    if (glm::length(way) >= LEAST_MOVE) {
        // The zero in w leaves out the view's translation, as this is a direction and not a point.
        content->SetPosition(content->Position() + Vec3(View().LocalToWorld() * Vec4(way, 0, 0)));
    }
}

} // namespace engine
