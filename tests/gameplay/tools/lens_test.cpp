/*
 * Plays levels with a lens by real drags, taps and pinches, and checks what the lens lets count,
 * where it is drawn and held, and which hidden layers the pictures show. Play opens a level at a
 * step; the solver finds answers and settles the game into the next step. Cursor gives the place
 * reached in the game, so an unchanged Cursor means that a tap did not count. Points come in world
 * units and pass through OnScreen to become touches.
 */
#include "gameplay/play_run.h"

#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "gameplay/configuration_service.h"
#include "gameplay/tools/uncover_tool_movement.h"

namespace LookCloser {
namespace {

using namespace engine;

class Lenses : public PlayRun {
protected:
    // Asked for anew each time, because a later step may bring another lens.
    static Ref<UncoverTool> Lens() { return Flow().ActiveUncoverTool(); }
    static float Veil() { return Scenes().FindNamed("NakedVisionVeil")->Get<SpriteRenderer>()->color.a; }

    void DragLensTo(Vec2 screenPoint) { player.Drag(drive::CentreOnScreen(Lens()->Object()), screenPoint, 0.2); }
    void FinishStep() {
        solver.Find();
        solver.Settle();
    }
};

TEST_F(Lenses, TheRightSpotCountsOnlyThroughTheGlass) {
    Play(STATION, 1);
    DragLensTo(OnScreen({-20, 20}));
    // The drag aims far outside, but the lens stops 0.6 short of the picture's corner at (-5, 4.4)
    // in both directions.
    EXPECT_EQ(Lens()->Object().Position(), Vec3(-4.4f, 3.8f, 0));
    player.Tap(NextAnswer());
    EXPECT_EQ(Cursor(), "2/1/0");

    // Forty pixels beside the answer, the glass still covers it, so the lens need not be centred
    // on the spot.
    DragLensTo(NextAnswer() + Vec2(40, 0));
    player.Tap(NextAnswer());
    EXPECT_EQ(Cursor(), "2/1/1");
}

/// Whether a mask lets a point of the screen show.
bool Shows(const Mask& mask, Vec2 point) {
    const auto holds = [&](const Mask::Term& term) {
        const Rect& rect = term.box.rect;
        const float radius = term.box.radius;
        // The nearest point of the box shrunk by its radius. In a box of 100 x 100 with radius 20,
        // the point (5, 5) has (20, 20) nearest, 21.2 away, and is cut off; (10, 10) is 14.1 away
        // and inside.
        const Vec2 nearest = glm::clamp(point, rect.min + radius, rect.Max() - radius);
        const bool isInside = rect.Contains(point) && glm::distance(point, nearest) <= radius;
        return isInside == (term.side == Mask::Side::Inside);
    };
    // Every term must hold for the point to pass, and an inverted mask turns that answer round.
    return std::ranges::all_of(mask.Terms(), holds) != mask.IsInverted();
}

/// A level of each layout, at its first lens.
class LensInLayout : public Lenses, public testing::WithParamInterface<int> {
protected:
    static Ref<Collider> GlassAt(Vec2 world) {
        for (const Ref<Collider>& hit : CollidersAt(world)) {
            if (hit->Get<UncoverTool>()) {
                return hit;
            }
        }
        return nullptr;
    }
    static bool IsHeldAt(Vec2 world) { return bool{FirstHit<UncoverToolMovement>(CollidersAt(world))}; }
};

TEST_P(LensInLayout, IsDrawnAndHeldOnlyWithinTheFramesAndItsGlassReachesTheirEveryCorner) {
    Play(GetParam(), 1);
    std::vector<Rect> frames;
    for (const auto& frame : Pictures().compositionContainerGroup->compositionContainers) {
        const Bounds bounds = frame->Get<BoxCollider>()->WorldBounds();
        frames.push_back(Rect::Between(OnScreen(Vec2(bounds.min)), OnScreen(Vec2(bounds.max))));
    }
    const auto isInAFrame = [&](Vec2 point) {
        return std::ranges::any_of(frames, [&](const Rect& frame) { return frame.Contains(point); });
    };

    for (const Vec2& way : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        SCOPED_TRACE(fmt::format("towards ({}, {})", way.x, way.y));
        DragLensTo(OnScreen(way * 20.0f));
        // The outer corners of the pictures in world units; the top is at 4.4 and the bottom at
        // -6.4, so the two differ in more than sign.
        const Vec2 frameCorner(way.x * 5, way.y > 0 ? 4.4f : -6.4f);
        EXPECT_TRUE(GlassAt(frameCorner - way * 0.05f));

        // Each pixel where the ring could show lies in a frame; half a pixel is the edge's smoothing.
        DrawList list;
        list.Restart(Device().screenSize, {});
        Lens()->Object().GetInChildren<SpriteRenderer>()->Draw(list, Camera::Main()->WorldToScreenMatrix());
        int shown = 0;
        for (const DrawList::Shape& shape : list.Shapes()) {
            // Samples the centres of every second pixel each way, a quarter of them all, which
            // keeps the loops short.
            for (float x = shape.bounds.min.x + 0.5f; x < shape.bounds.Max().x; x += 2) {
                for (float y = shape.bounds.min.y + 0.5f; y < shape.bounds.Max().y; y += 2) {
                    if (Shows(list.MaskOf(shape), {x, y})) {
                        ++shown;
                        EXPECT_TRUE(isInAFrame({x, y})) << x << ", " << y;
                    }
                }
            }
        }
        // Without this count, a ring that is not drawn at all would pass the check above.
        EXPECT_GT(shown, 1000);

        // Where the ring is not seen, beside the frame, a finger does not take hold of it.
        const Vec3 put = Lens()->Object().Position();
        const Vec2 beside = Vec2(put) + Vec2(way.x * 0.85f, 0);
        // The collider does reach this point, so the drag below fails because the ring is hidden
        // there, not because it misses.
        ASSERT_TRUE(IsHeldAt(beside));
        ASSERT_FALSE(isInAFrame(OnScreen(beside)));
        player.Drag(OnScreen(beside), OnScreen({0, 0}), 0.2);
        EXPECT_EQ(Lens()->Object().Position(), put);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LensInLayout, testing::Values(STATION, VET, HOUSES));

TEST_F(Lenses, EachStepHasItsOwnLensAndLayerAndNoZoomIfTheSwitchIsOff) {
    Play(MUSEUM);
    Configuration::ConfigurationService::Instance()->isToolZoomEnabled = false;
    EXPECT_FALSE(Lens());
    EXPECT_EQ(LayersOf(0), "Default");
    for (const std::string layer : {"Infrared", "NakedVision", "XRay"}) {
        FinishStep();
        EXPECT_EQ(LayersOf(0), "Default " + layer);
        // The lens of the step before must be gone, or two would be in play.
        EXPECT_EQ(Scenes().FindComponents<UncoverTool>().size(), 1U);
        EXPECT_EQ(Veil(), layer == "NakedVision" ? 0.3f : 0);
        player.Pinch(OnScreen({0, 3}), 2);
        EXPECT_EQ(ZoomOf(0), 1);
    }
    // With the lens destroyed the same pinch zooms again: the switch holds back zooming only while
    // there is a lens.
    Lens()->Object().DestroyNow();
    player.Pinch(OnScreen({0, 3}), 2);
    EXPECT_GT(ZoomOf(0), 1.9f);
}

TEST_F(Lenses, TheButtonPutsTheLensAwayWithItsLayerAndBringsItBackToTheMiddle) {
    Play(CAFE, 1);
    const Vec3 middle = Lens()->Object().Position();
    DragLensTo(OnScreen({2, 2}));
    Press("LensButton");
    EXPECT_FALSE(Lens()->Object().IsActive());
    EXPECT_EQ(LayersOf(0), "Default");

    // Back, away and back again, each before the last has ended.
    for (int i = 0; i < 3; ++i) {
        support::Tap(Find("LensButton"));
    }
    Advance(0.5);
    EXPECT_TRUE(Lens()->Object().IsActive());
    EXPECT_EQ(Lens()->Object().Position(), middle);
    EXPECT_EQ(LayersOf(0), "Default Infrared");
}

TEST_F(Lenses, OneThatIsPutAwayDoesNotLeaveItsLayerBareAtTheNextStep) {
    Play(CAFE, 1);
    const Ref<UncoverTool> first = Lens();
    // The answer and the move to the next step are kept apart here, so that the button is pressed
    // between them.
    solver.Find();
    Press("LensButton");
    solver.Settle();
    EXPECT_EQ(Cursor(), "3/2/0");
    // Both steps share one lens object, which is still put away; the new step must not add its
    // layer again.
    EXPECT_TRUE(Lens() == first);
    EXPECT_EQ(LayersOf(0), "Default");
}

} // namespace
} // namespace LookCloser
