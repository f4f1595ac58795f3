/*
 * Scrolls as a finger would: it measures where the object is, drags it towards the middle of the
 * view, waits for the content to stop and measures again. No stroke relies on the last one having
 * gone as far as intended.
 */
#include "drive/scrolling.h"

#include "drive/sight.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

#include <utility>

namespace drive {
using namespace engine;

namespace {

constexpr int MOST_STROKES = 30;
/// Slow enough that the content glides on for less than half of the stroke.
constexpr double STROKE_SECONDS = 0.8;
constexpr double LONGEST_GLIDE_SECONDS = 3;

Rect OnScreen(const SceneObject& view) {
    const Canvas& canvas = Canvas::Of(view);
    const auto corners = view.WorldCorners();
    return Rect::Between(canvas.WorldToScreen(corners[0]), canvas.WorldToScreen(corners[2]));
}

void WaitForRest(Player& player, Ref<SceneObject> object) {
    // Empty at first, which equals no position, so at least one frame passes before the object can
    // count as resting.
    std::optional<Vec2> before;
    const auto isAtRest = [&] {
        const Vec2 now = CentreOnScreen(*object);
        return std::exchange(before, now) == now;
    };
    // Running out of time is no failure here, as the caller measures afresh anyway.
    [[maybe_unused]] const bool hasStopped = player.WaitUntil(isAtRest, LONGEST_GLIDE_SECONDS);
}

} // namespace

void ScrollIntoView(Player& player, Ref<SceneObject> object) {
    const Ref<ScrollView> scroll = object->GetInParents<ScrollView>();
    // Without a scroll view the loop never starts; after the last stroke it ends without an error,
    // even if the object is still hidden.
    for (int stroke = 0; scroll && stroke < MOST_STROKES; ++stroke) {
        const Rect view = OnScreen(scroll->View());
        const Vec2 target = CentreOnScreen(*object);
        if (view.Contains(target)) {
            return;
        }
        // Half the view at most on each axis, laid evenly about its centre, so that both ends of
        // the stroke fall inside. In a view 400 high, a target 900 below the centre gives a drag
        // from 100 below to 100 above.
        const Vec2 way = glm::clamp(view.Center() - target, -view.size / 2.0f, view.size / 2.0f);
        player.Drag(view.Center() - way / 2.0f, view.Center() + way / 2.0f, STROKE_SECONDS);
        WaitForRest(player, object);
    }
}

} // namespace drive
