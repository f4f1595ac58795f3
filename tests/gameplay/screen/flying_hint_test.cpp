/*
 * Launches the hint bubble and counts how often it reports the end of its fall. A fall that runs
 * its course counts once, and one that is hidden on the way does not count. Either way the bubble
 * must end inactive, at its normal scale and with no tween left running.
 */
#include "engine/tween/tween.h"
#include "gameplay/screen/flying_hint_controller.h"
#include "widget_run.h"

namespace LookCloser {
namespace {

using namespace engine;

class FlyingHint : public WidgetRun {
protected:
    void LaunchBubble(std::string_view fallCurve) {
        // The doubled braces are how fmt writes a literal one; only the last pair is filled, with
        // the curve.
        bubble = Make<FlyingHintController>(
            fmt::format(R"({{"position": [300, 1200], "components": {{"FlyingHintController": {{"fallCurve": {}}}}}}})",
                        fallCurve),
            canvas);
        // A test may launch several bubbles in turn, and each starts its count from zero.
        falls = 0;
        bubble->OnMoveComplete.Add(bubble.Get(), [this] { ++falls; });
        bubble->Object().SetActive(true);
        bubble->StartMoving();
    }

    void ExpectAtRest() {
        EXPECT_FALSE(bubble->IsFlying());
        EXPECT_FALSE(bubble->Object().IsActive());
        EXPECT_EQ(bubble->Object().LocalScale(), Vec3(1));
        EXPECT_EQ(ActiveTweenCount(), 0u);
    }

    Ref<FlyingHintController> bubble;
    int falls = 0;
};

TEST_F(FlyingHint, ItZigzagsDownForTwentySeconds) {
    LaunchBubble("[]");
    int crossings = 0;
    // Nineteen seconds at sixty frames each, just short of the end.
    for (int frame = 0; frame < 19 * 60; ++frame) {
        const float before = bubble->Object().AnchoredPosition().x;
        Step();
        const float x = bubble->Object().AnchoredPosition().x;
        // A change of sign between two frames means that the bubble crossed the middle.
        crossings += (before > 0) != (x > 0);
        ASSERT_LT(std::abs(x), 600);
    }
    EXPECT_GE(crossings, 4);
    EXPECT_EQ(falls, 0);

    Advance(1.5);
    EXPECT_EQ(falls, 1);
    ExpectAtRest();
}

TEST_F(FlyingHint, AFallThatTheZigzagEndsIsReportedOnceToo) {
    // The curve is already past 1 at 0.2, so the fall is over well before the twenty seconds. The
    // second wait runs beyond them, to 25, and must bring no further report.
    LaunchBubble("[[0, 0], [0.2, 1.1], [1, 1.1]]");
    Advance(10);
    EXPECT_EQ(falls, 1);
    Advance(15);
    EXPECT_EQ(falls, 1);
    ExpectAtRest();
}

TEST_F(FlyingHint, OneHiddenOnItsWayIsNoFallEvenAtTheLastMoment) {
    // The wait after hiding takes the second case from 19.9 to 20.2, past the moment when the fall
    // would have been reported.
    for (const double seconds : {3.0, 19.9}) {
        LaunchBubble("[]");
        Advance(seconds);
        bubble->Hide();
        Advance(0.3);
        EXPECT_EQ(falls, 0) << seconds;
        ExpectAtRest();
    }
}

} // namespace
} // namespace LookCloser
