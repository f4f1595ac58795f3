/*
 * Moves pictures and the lens by simulated touch and compares where they end up in world units.
 * Most tests use the level with two pictures side by side, so that what happens to one can be
 * checked against the other. The last test compares screenshots instead, since clipping and hidden
 * layers show only in the drawn pixels.
 */
#include "gameplay/play_run.h"

#include "engine/render/bitmap.h"
#include "gameplay/picture/control_handler.h"
#include "platform/host.h"
#include "platform/window.h"

namespace LookCloser {
namespace {

using namespace engine;

// In the level with two frames side by side.
constexpr Vec2 LEFT_FRAME(-2.55f, -1);
constexpr Vec2 RIGHT_FRAME(2.55f, -1);

using PictureView = PlayRun;

class AnyWindow : public PlayRun, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GoogleTest constructs the fixture before SetUp and the test body, so the size is in place
    // before the game is opened.
    AnyWindow() { platform::SetScreenSize(options.device, {GetParam().first, GetParam().second}); }
};

TEST_P(AnyWindow, ADraggedLensOrPictureStaysUnderTheFinger) {
    Play(HOUSES, 1);
    const SceneObject& lens = Flow().ActiveUncoverTool()->Object();
    // The lens is held off its centre. Both ends of the drag carry the same offset, so the centre
    // itself must arrive at (2.5, 2).
    const Vec2 grip(2, -2);
    player.Drag(OnScreen(Vec2(lens.Position()) + grip), OnScreen(Vec2(2.5f, 2) + grip), 0.1);
    EXPECT_THAT(lens.Position(), IsNear({2.5f, 2}, 0.02f));

    // At scale 1 a picture fills its frame and cannot be dragged, so it is zoomed first.
    player.Pinch(OnScreen(LEFT_FRAME), 3);
    const Vec2 before = Picture(0).Position();
    player.Drag(OnScreen(LEFT_FRAME), OnScreen(LEFT_FRAME + Vec2(1, -3)), 0.3);
    EXPECT_THAT(Picture(0).Position(), IsNear(before + Vec2(1, -3), 0.02f));
    EXPECT_THAT(lens.Position(), IsNear({2.5f, 2}, 0.02f));
}

INSTANTIATE_TEST_SUITE_P(PictureView, AnyWindow,
                         testing::Values(std::pair(540, 960), std::pair(1080, 2340), std::pair(1536, 2048),
                                         std::pair(1600, 900)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.first, test.param.second); });

TEST_F(PictureView, APictureZoomsWithinLimitsAndNeverUncoversItsFrame) {
    Open(HOUSES);
    const auto& control = *Scenes().FindComponent<ControlHandler>();
    // This calls the handler directly, before the level has settled, to reach the time when
    // zooming is still locked.
    control.OnGameAreaZoom(*Picture(0).Get<Composition>(), {}, 2);
    EXPECT_EQ(ZoomOf(0), 1) << "it is locked until the question is open";
    solver.Settle();

    player.Drag(OnScreen(LEFT_FRAME), OnScreen({0, 0}), 0.2);
    EXPECT_THAT(Picture(0).Position(), IsNear(LEFT_FRAME, 1e-3f));

    player.Pinch(OnScreen(LEFT_FRAME), 5);
    // The pinch asks for 5 and is held at 3, and the neighbour keeps its own zoom.
    EXPECT_EQ(ZoomOf(0), 3);
    EXPECT_EQ(ZoomOf(1), 1);
    // Repeated long drags push the picture up and to the right until its limit stops it.
    for (int i = 0; i < 3; ++i) {
        player.Drag(OnScreen({-4, -6}), OnScreen({4, 4}), 0.2);
    }
    // The picture's lower left corner has come to rest on the frame's: -2.55 - 2.45 = -5 and -1 -
    // 5.4 = -6.4. Any further and the frame would be uncovered.
    EXPECT_THAT(Picture(0).PointToWorld({-2.45f, -5.4f, 0}), IsNear({-5, -6.4f}, 1e-3f));

    // A quarter of 3 is 0.75, which is held at 1, and at that scale the picture has to be back in
    // the middle.
    player.Pinch(OnScreen(LEFT_FRAME), 0.25f);
    EXPECT_EQ(ZoomOf(0), 1);
    EXPECT_THAT(Picture(0).Position(), IsNear(LEFT_FRAME, 1e-3f));
}

TEST_F(PictureView, WithSynchronousControlsAllPicturesMoveAlike) {
    Settings().AreControlsSynchronous = true;
    Play(HOUSES);
    // The pinch is centred 2 above the middle of the frame. Doubling about that point takes the
    // picture's centre from -1 to about -3, hence the check against -2.
    player.Pinch(OnScreen(LEFT_FRAME + Vec2(0, 2)), 2);
    EXPECT_NEAR(ZoomOf(1), 2, 0.01f);
    EXPECT_LT(Picture(1).Position().y, -2);
    // The frames stand apart, so only the local positions can be equal.
    EXPECT_THAT(Picture(1).LocalPosition(), IsNear(Picture(0).LocalPosition(), 1e-4f));
}

TEST_F(PictureView, ADoubleTapZoomWouldGoInAndBackOut) {
    Play(BAKERY);
    for (const float zoom : {2.0f, 1.0f}) {
        Scenes().FindComponent<ControlHandler>()->OnGameAreaDoubleClick(*Picture(0).Get<Composition>(), {1, -1, 0});
        Advance(1);
        EXPECT_FLOAT_EQ(ZoomOf(0), zoom);
        // The tap at x = 1 is right of the middle, so zooming in shifts the picture to the left,
        // and zooming out undoes that.
        EXPECT_EQ(Picture(0).Position().x<0, zoom> 1);
    }
}

TEST_F(PictureView, AnAnswerThatIsZoomedUnderTheNeighbourCannotBeHitThere) {
    Play(HOUSES);
    const HitSubStepArea answer = Flow().CreateManualHitHintArea(Flow().CurrentLevelSubStep());
    SceneObject& picture = answer.composition->Object();
    const float across = picture.Position().x < 0 ? 1 : -1;
    picture.SetLocalScale(3);
    // Scaling moves the answer, so the shift is worked out after it: from where the answer is now
    // to a point one unit across the middle, in the other picture's half.
    picture.SetPosition(picture.Position() + Vec3(across, -1, 0) - answer.hintArea->GetLocalMidPoint());
    Step();

    const Vec2 hidden = answer.hintArea->GetLocalMidPoint();
    const Ref<Composition> neighbour = Scenes().FindComponent<ControlHandler>()->RaycastComposition(OnScreen(hidden));
    // Unless the neighbour really lies on top at this point, the tap below would prove nothing.
    ASSERT_TRUE(neighbour && neighbour != answer.composition);
    player.Tap(OnScreen(hidden));
    EXPECT_EQ(Cursor(), "9/0/0");
}

/// The box in the world around all pixels that `change` changes, and how far the furthest of them is from `point`.
struct Difference {
    // The box starts as the given point and only grows, so it contains that point even if no pixel
    // changes.
    Difference(platform::Window& window, FunctionRef<void()> change, Vec2 point) : box(Bounds::At({point, 0})) {
        const Bitmap before = window.Screenshot();
        change();
        const Bitmap after = window.Screenshot();
        for (int i = 0; i < std::ssize(after.rgba); i += Bitmap::CHANNELS) {
            if (std::memcmp(&before.rgba[i], &after.rgba[i], Bitmap::CHANNELS) != 0) {
                const int index = i / Bitmap::CHANNELS;
                // Turns the byte offset into a pixel's column and row, takes the pixel's centre by
                // adding 0.5, and flips the row because the bitmap and the screen count it from
                // opposite edges.
                const Vec2 pixel = drive::FlipVertically(Vec2(index % after.size.x, index / after.size.x) + 0.5f);
                const Vec2 inWorld = Camera::Main()->ScreenToWorld({pixel, 0});
                box.Include(Vec3(inWorld, 0));
                reach = std::max(reach, glm::distance(inWorld, point));
            }
        }
    }

    Bounds box;
    float reach = 0;
};

TEST_F(PictureView, AZoomShowsOnlyInItsFrameAndAHiddenLayerOnlyThereAndInTheGlass) {
    platform::Window window(platform::Window::Kind::Offscreen, "", Device().screenSize);
    Play(HOUSES, 1);
    const Vec2 glass(0.5f, 3.5f);
    Flow().ActiveUncoverTool()->Object().SetPosition({glass, 0});

    const Difference zoom(
        window, [] { Picture(1).SetLocalScale(2); }, RIGHT_FRAME);
    // These are the edges of the right frame: 2.55 ± 2.45 across and -1 ± 5.4 up and down. The
    // doubled picture changes nothing beyond them.
    EXPECT_THAT(zoom.box.min, IsNear({0.1f, -6.4f}, 0.1f));
    EXPECT_THAT(zoom.box.max, IsNear({5, 4.4f}, 0.1f));

    const Difference layer(
        window, [] { Picture(1).Get<Composition>()->ResetLayerEnabled(); }, glass);
    // The furthest change is the glass's radius away. The circle around (0.5, 3.5) would reach x =
    // -1.2 and y = 5.2, but the frame cuts it off at 0.1 and 4.4.
    EXPECT_NEAR(layer.reach, 1.7f, 0.1f);
    EXPECT_NEAR(layer.box.min.x, 0.1f, 0.1f);
    EXPECT_NEAR(layer.box.max.y, 4.4f, 0.1f);
    // The window is a local and is destroyed before the fixture is torn down, so the game has to
    // quit while it still exists.
    Quit();
}

} // namespace
} // namespace LookCloser
