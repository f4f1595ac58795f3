/*
 * Tests small components on a bare canvas: the camera's fit to the screen's width, and the loading
 * signs that run on real time.
 */
#include "engine/ui/label.h"
#include "widget_run.h"

namespace LookCloser {
namespace {

using namespace engine;
using Widgets = WidgetRun;

TEST_F(Widgets, TheCameraKeepsItsWidthUpToTheWidestAspect) {
    Device().screenSize = {1080, 2340};
    const auto camera =
        Make<Camera>(R"({"components": {"Camera": {}, "OrthoCameraWidthMatcher": {"maxAspect": 0.75}}})");
    // Half the width seen is size times aspect: 8.13 x 1080 / 2340 is about 3.752, and so is
    // 5.0025 x 0.75. The wide screen counts as 0.75 too, so its size stays.
    EXPECT_NEAR(camera->orthographicSize, 8.13, 0.01);
    for (const Vec2i& screen : {Vec2i(1536, 2048), Vec2i(1920, 1080)}) {
        Device().screenSize = screen;
        Step();
        EXPECT_NEAR(camera->orthographicSize, 5.0025, 0.001);
    }
}

TEST_F(Widgets, LoadingIndicatorsGoOnWhileTheGameStandsStill) {
    const auto label = Make<Label>(
        R"({"components": {"Label": {}, "LoadingText": {}, "LoadingRotator": {"rotateSpeed": 2}}})", canvas);
    Time().scale = 0;
    Step(9);
    // Nine steps of 2 degrees, clockwise, although game time stands still.
    EXPECT_NEAR(label->Object().LocalEulerAngles().z, -18, 0.01);
    for (const char* dots : {".", "..", "...", "."}) {
        EXPECT_EQ(label->text, dots);
        Advance(0.3);
    }
}

} // namespace
} // namespace LookCloser
