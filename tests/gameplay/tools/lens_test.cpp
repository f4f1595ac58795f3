#include "gameplay/play_run.h"

#include "gameplay/configuration_service.h"

namespace LookCloser {
namespace {

using namespace engine;

class Lenses : public PlayRun {
protected:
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
    EXPECT_EQ(Lens()->Object().Position(), Vec3(-4.4f, 3.8f, 0));
    player.Tap(NextAnswer());
    EXPECT_EQ(Cursor(), "2/1/0");

    DragLensTo(NextAnswer() + Vec2(40, 0));
    player.Tap(NextAnswer());
    EXPECT_EQ(Cursor(), "2/1/1");
}

TEST_F(Lenses, EachStepHasItsOwnLensAndLayerAndNoZoomIfTheSwitchIsOff) {
    Play(MUSEUM);
    Configuration::ConfigurationService::Instance()->isToolZoomEnabled = false;
    EXPECT_FALSE(Lens());
    EXPECT_EQ(LayersOf(0), "Default");
    for (const std::string layer : {"Infrared", "NakedVision", "XRay"}) {
        FinishStep();
        EXPECT_EQ(LayersOf(0), "Default " + layer);
        EXPECT_EQ(Scenes().FindComponents<UncoverTool>().size(), 1U);
        EXPECT_EQ(Veil(), layer == "NakedVision" ? 0.3f : 0);
        player.Pinch(OnScreen({0, 3}), 2);
        EXPECT_EQ(ZoomOf(0), 1);
    }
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
    solver.Find();
    Press("LensButton");
    solver.Settle();
    EXPECT_EQ(Cursor(), "3/2/0");
    EXPECT_TRUE(Lens() == first);
    EXPECT_EQ(LayersOf(0), "Default");
}

} // namespace
} // namespace LookCloser
