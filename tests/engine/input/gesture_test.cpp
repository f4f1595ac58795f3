/*
 * Sends made-up touches through the input system and checks which gestures answer and by how much.
 * The fixture registers a tap, a pinch and a pan that depend on one another, and its listeners
 * collect the names of ended gestures, the pan's reports and the accumulated zoom. Touches are
 * queued first and take effect with the next Step, so several sent before one Step share a frame.
 * Lengths are given in millimetres where a gesture should feel the same on any screen.
 */
#include "engine/input/gestures.h"
#include "engine/render/renderer.h"
#include "support/test_run.h"
#include "support/touches.h"

#include <cmath>

namespace {

using namespace engine;
using namespace support;
using enum TouchPhase;

constexpr Vec2 SPOT(200, 400);

float Millimetres(float length) {
    // An inch is 25.4 mm, so 25.4 mm at 160 dpi are 160 pixels. The dpi is read on each call, so a
    // test can change it on the way.
    return length / 25.4f * Device().dpi;
}

/// A tap, a pinch and a pan, tied together as a game with a zoomable picture ties them.
class GestureTest : public TestRun {
protected:
    struct Report {
        GestureState state;
        Vec2 focus;
        Vec2 delta;
    };

    void OnLaunched() override {
        tap->reportsBegin = true;
        // A tap counts only once pinch and pan are out of the question; otherwise the end of
        // either could also be heard as a tap.
        tap->RequireToFail(pinch);
        tap->RequireToFail(pan);
        pinch->maxTouches = 10;
        pan->maxTouches = 2;
        pinch->runsWithOthers = pan->runsWithOthers = true;
        Listen(tap, "tap");
        Listen(pinch, "pinch");
        Listen(pan, "pan");
        // The values are copied, because the gesture changes its own with every report.
        pan->OnStateUpdated.Add(&owner, [this] { panReports.push_back({pan->State(), pan->Focus(), pan->Delta()}); });
        pinch->OnStateUpdated.Add(&owner, [this] {
            // Each report carries only the change since the last one, so the whole factor is their
            // product.
            zoom *= pinch->ScaleMultiplier();
            zoomCenter = pinch->StartFocus();
        });
    }

    void Listen(const std::shared_ptr<Gesture>& gesture, const std::string& name) {
        Gestures().Add(gesture);
        // The name is captured by value, since the listener outlives this call.
        gesture->OnStateUpdated.Add(&owner, [this, name](Gesture& reporting) {
            if (reporting.State() == GestureState::Ended) {
                ended += (ended.empty() ? "" : " ") + name;
            }
        });
    }

    /// The finger trembles by a quarter of a millimetre on its way.
    void Stroke(Vec2 millimetres, double seconds) {
        const Vec2 way = millimetres * Millimetres(1);
        // A stroke of 0 s has no frames between, so the finger comes down and lifts within a
        // single Step. At 60 frames a second, 0.08 s gives 4.8, rounded to 5.
        const long frames = std::lround(seconds / FRAME);
        SendTouch(Began, SPOT);
        for (long frame = 1; frame <= frames; ++frame) {
            Step();
            const Vec2 tremble = Random().InsideUnitCircle() * Millimetres(0.25f);
            SendTouch(Moved, SPOT + way * (static_cast<float>(frame) / static_cast<float>(frames)) + tremble);
        }
        // The end has no tremble, so tests can compare the distance with the exact way.
        SendTouch(Ended, SPOT + way);
        Step();
    }

    Vec2 Panned() const {
        Vec2 sum;
        for (const Report& report : panReports) {
            // Only executing reports count as movement; the deltas of the others are left out.
            sum += report.state == GestureState::Executing ? report.delta : Vec2();
        }
        return sum;
    }

    Owner owner;
    std::shared_ptr<TapGesture> tap = std::make_shared<TapGesture>();
    std::shared_ptr<PinchGesture> pinch = std::make_shared<PinchGesture>();
    std::shared_ptr<PanGesture> pan = std::make_shared<PanGesture>();
    std::string ended;
    std::vector<Report> panReports;
    float zoom = 1;
    Vec2 zoomCenter;
};

TEST_F(GestureTest, TellsHumanStrokesApartOnAnyScreen) {
    const auto longPress = std::make_shared<LongPressGesture>();
    const auto swipe = std::make_shared<SwipeGesture>();
    swipe->runsWithOthers = swipe->endsWithTouch = true;
    Listen(longPress, "hold");
    Listen(swipe, "swipe");

    // Some rows sit between two gestures. A still finger of 0.58 s is too long for a tap and too
    // short for a hold. The strokes of 8 mm in 0.05 s and 25 mm in 0.15 s are about equally fast,
    // some 160 mm/s, but only the longer one is a swipe. 20 mm in 1.5 s is long enough but too
    // slow.
    const struct {
        Vec2 millimetres;
        double seconds;
        const char* expected;
    } cases[] = {
        {{0, 0}, 0, "tap"},    {{0.5f, 0}, 0.08, "tap"},      {{0, 2}, 0.4, "tap"},   {{0, 0}, 0.58, ""},
        {{1, 1}, 0.9, "hold"}, {{4, 0}, 0.2, "pan"},          {{0, -20}, 1.5, "pan"}, {{20, 0}, 0, "pan swipe"},
        {{8, 0}, 0.05, "pan"}, {{-25, 4}, 0.15, "pan swipe"},
    };
    for (const float dpi : {96.0f, 160.0f, 450.0f}) {
        Device().dpi = dpi;
        for (const auto& [millimetres, seconds, expected] : cases) {
            ended.clear();
            Stroke(millimetres, seconds);
            EXPECT_EQ(ended, expected) << millimetres.x << ", " << millimetres.y << " mm, " << seconds << " s, " << dpi;
        }
    }
    // The last stroke went 25 mm to the left at 450 dpi, and the swipe still holds its values
    // after it has ended.
    EXPECT_EQ(swipe->EndDirection(), SwipeDirection::Left);
    EXPECT_NEAR(swipe->Distance().x, Millimetres(-25), 0.01);
}

TEST_F(GestureTest, PanBeginsWhereTheFingerCameDownAndAddsUpToItsWay) {
    for (const double seconds : {0.0, 0.05, 2.0}) {
        panReports.clear();
        Stroke({30, -10}, seconds);
        // The checks below read the first report, so the test must not go on with an empty list.
        // Even a stroke within one frame has to begin, execute and end.
        ASSERT_GE(panReports.size(), 3);
        EXPECT_EQ(panReports.front().state, GestureState::Began);
        // The pan is recognised only after some movement, but it reports the place where the
        // finger came down.
        EXPECT_LT(glm::distance(panReports.front().focus, SPOT), 0.01);
        EXPECT_LT(glm::distance(Panned(), Vec2(30, -10) * Millimetres(1)), 0.01) << seconds;
    }
}

TEST_F(GestureTest, SlowPanDoesNotJumpAndCatchesUpWithARestingFinger) {
    SendTouch(Began, SPOT);
    for (int x = 0; x <= 20; ++x) {
        SendTouch(Moved, SPOT + Vec2(x, 0));
        Step();
    }
    // The pan may lag behind the finger, so it gets time to catch up while the finger rests.
    Advance(0.2);
    EXPECT_NEAR(Panned().x, 20, 0.01);
    for (const Report& report : panReports) {
        // The distance covered before the pan was recognised has to be spread over several
        // reports, not added in one jump.
        EXPECT_LT(report.delta.x, 5);
    }

    SendTouch(Moved, SPOT + Vec2(21, 0));
    Step();
    EXPECT_NEAR(Panned().x, 20, 0.01) << "a resting finger's tremble is not heard";
    SendTouch(Moved, SPOT + Vec2(24, 0));
    Step();
    // The pixel that went unheard is not lost: the sum goes from 20 straight to 24.
    EXPECT_NEAR(Panned().x, 24, 0.01);
}

TEST_F(GestureTest, FingersThatJoinAndLeaveAPanNeitherMoveItNorZoomNorTap) {
    SendTouch(Began, SPOT);
    SendTouch(Moved, SPOT + Vec2(50, 0));
    Step();
    // The second finger shifts the centre of the touches from 50 to 100. This must not count as
    // movement.
    SendTouch(Began, SPOT + Vec2(150, 0), 1);
    SendTouch(Moved, SPOT + Vec2(90, 0));
    SendTouch(Moved, SPOT + Vec2(190, 0), 1);
    // Both fingers move by 40 and stay 100 apart, so the pan grows by 40 and the zoom stays at 1.
    Step();
    SendTouch(Ended, SPOT + Vec2(90, 0));
    SendTouch(Ended, SPOT + Vec2(200, 0), 1);
    Step();
    EXPECT_EQ(ended, "pan");
    // 50 by the first finger, 40 by both and 10 by the one that stays longer make 100.
    EXPECT_LT(glm::distance(Panned(), Vec2(100, 0)), 0.01);
    EXPECT_EQ(zoom, 1);
}

TEST_F(GestureTest, PinchesByFingersAndByWheelMultiplyToTheirFactor) {
    Pinch(SPOT, 2.5f);
    EXPECT_NEAR(zoom, 2.5, 1e-3);
    EXPECT_EQ(zoomCenter, SPOT);

    Input().SendPinch({10, 20}, 0.5f);
    Step();
    // The wheel's factor multiplies the zoom reached before: 2.5 * 0.5 = 1.25.
    EXPECT_NEAR(zoom, 1.25, 1e-3);
    EXPECT_EQ(zoomCenter, Vec2(10, 20));

    // Two fingers that do not change their distance are no pinch, and no tap either, so this adds
    // no name to the list.
    Pinch(SPOT, 1, 0.1);
    Tap(SPOT);
    EXPECT_EQ(ended, "pinch pinch tap");
}

TEST_F(GestureTest, OneExclusiveGestureKeepsAnotherFromBeginning) {
    const auto longPress = std::make_shared<LongPressGesture>();
    Listen(longPress, "hold");
    pan->runsWithOthers = false;
    SendTouch(Began, SPOT);
    Advance(0.7);
    SendTouch(Ended, SPOT + Vec2(100, 0));
    Step();
    // The hold has begun by the time the finger moves, so the 100 pixels at the end must not start
    // a pan.
    EXPECT_EQ(ended, "hold");
}

TEST_F(GestureTest, UiAndTheBackgroundKeepTouchesFromTheGestures) {
    // The image is fully transparent but still takes input.
    const auto cover = Make(R"({"components": {"Canvas": {}, "Image": {"color": "#00000000", "takesInput": true}}})");
    Tap(SPOT);
    Input().SendPinch(SPOT, 2);
    SendTouch(Began, SPOT);
    Step();
    cover->SetActive(false);
    // This touch began on the cover and stays with it, although the cover has gone and the finger
    // has moved far enough for a pan.
    SendTouch(Ended, SPOT + Vec2(100, 0));

    SendTouch(Began, SPOT);
    Step();
    // Here the touch begins in the open and the cover appears above it, which must spoil the tap.
    cover->SetActive(true);
    SendTouch(Ended, SPOT);
    Step();
    cover->SetActive(false);

    SendTouch(Began, SPOT);
    // Going to the background drops the touch, so its end afterwards neither taps nor leaves the
    // pointer held.
    App().SetPaused(true);
    App().SetPaused(false);
    SendTouch(Ended, SPOT);
    Step();
    EXPECT_EQ(ended, "");
    EXPECT_FALSE(Input().IsPointerHeld());

    Tap(SPOT);
    EXPECT_EQ(ended, "tap");
}

TEST_F(GestureTest, AListenerMayThrowResetTheHubAndDropItsRecogniser) {
    pinch->OnStateUpdated.Add(&owner, [this] {
        // The gesture is removed while it is reporting, so the hub must cope with its list
        // changing under it.
        Gestures().Remove(pinch);
        Gestures().Reset();
        pan.reset();
        throw std::runtime_error("listener failed");
    });
    Pinch(SPOT, 2);
    ExpectFault("listener failed");
    Tap(SPOT);
    // Tap is still registered after the reset, and the removed pinch no longer holds it back.
    EXPECT_EQ(ended, "tap");
}

TEST_F(GestureTest, CopiesOfAComponentHaveTheirOwnRecogniserWithItsSettings) {
    const auto first = Make<GestureComponent<LongPressGesture>>(
        R"({"components": {"LongPressGestureComponent": {"minimumSeconds": 2}}})");
    const auto second = Instantiate(first);
    // A copy that shared the recogniser would react to the original's changes as well.
    EXPECT_NE(first->gesture, second->gesture);
    EXPECT_EQ(second->gesture->minimumSeconds, 2);
}

TEST_F(GestureTest, DrawsADotUnderEachFingerOnlyWhileAsked) {
    const auto dotCentres = [] {
        std::vector<Vec2> centres;
        const DrawList& list = Rendering().Record();
        for (const DrawList::Shape& shape : list.Shapes()) {
            // Each dot is a fan of triangles around the finger.
            const Vec2 centre = list.TrianglesOf(shape)[0].position;
            // One dot may consist of several shapes in a row, and these count as one centre.
            if (centres.empty() || centres.back() != centre) {
                centres.push_back(centre);
            }
        }
        return centres;
    };
    Make(R"({"components": {"Canvas": {}}, "children": [{"position": [-440, 0], "size": [100, 100],
        "components": {"Image": {"color": "#00000000", "takesInput": true}}}]})");
    const Vec2 onUi(50, 480);
    SendTouch(Began, SPOT);
    Step();
    EXPECT_THAT(dotCentres(), testing::IsEmpty());

    Gestures().showsTouches = true;
    SendTouch(Began, onUi, 1);
    SendTouch(Moved, SPOT + Vec2(5, 0));
    Step();
    // A finger that came down before the dots were switched on is shown too, as is one that the UI
    // has taken.
    EXPECT_THAT(dotCentres(), testing::ElementsAre(SPOT + Vec2(5, 0), onUi));

    SendTouch(Ended, SPOT);
    SendTouch(Cancelled, onUi, 1);
    Step();
    EXPECT_THAT(dotCentres(), testing::IsEmpty());
    SendTouch(Began, SPOT);
    Step();
    Gestures().showsTouches = false;
    // No Step is needed: switching the dots off works on the next recording, even with the finger
    // still down.
    EXPECT_THAT(dotCentres(), testing::IsEmpty());
}

TEST_F(GestureTest, PointerAndKeysHoldForOneFrame) {
    SendTouch(Began, SPOT);
    SendTouch(Began, {1, 1}, 1);
    SendTouch(Ended, SPOT);
    Input().SendKey("F1", true);
    Input().SendText("ñ");
    Step();
    // Press and release fall into the same frame, and both must be reported.
    EXPECT_TRUE(Input().WasPointerPressed() && Input().WasPointerReleased() && Input().WasKeyPressed("F1"));
    // The second finger is still down, but the pointer follows the first.
    EXPECT_FALSE(Input().IsPointerHeld());
    EXPECT_EQ(Input().PointerPosition(), SPOT);
    EXPECT_EQ(Input().TypedText(), "ñ");
    Step();
    EXPECT_FALSE(Input().WasPointerPressed() || Input().WasPointerReleased() || Input().WasKeyPressed("F1"));
    EXPECT_EQ(Input().TypedText(), "");
}

} // namespace
