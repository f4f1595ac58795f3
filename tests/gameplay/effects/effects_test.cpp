/*
 * Checks the timing and final state of the visual effects by advancing game time to moments just
 * before and after a change is due. The effects are made from small pieces of scene JSON or a
 * template, and are then read through their scene objects, materials and the pool.
 */
#include "gameplay/play_run.h"

#include "gameplay/configuration_service.h"
#include "gameplay/effects/composition_blur_handler.h"
#include "gameplay/effects/flowing_object.h"

namespace LookCloser {
namespace {

using namespace engine;

using Effects = PlayRun;

TEST_F(Effects, AMarkerIgnoresItsParentsScaleAndEndsOnTimeThoughItsPhasesOverlap) {
    const Ref<SubStepVisualizer> marker = Make<SubStepVisualizer>(R"({"scale": 2, "children": [{
        "components": {"SubStepVisualizer": {"spriteRenderer": "@Ring", "spriteScaleMultiplier": 3}},
        "children": [{"name": "Ring", "components": {"SpriteRenderer": {}}}]}]})");
    int completions = 0;
    marker->OnComplete.Add(&App(), [&] { ++completions; });
    marker->Init();
    Advance(0.38);
    // The parent's scale of 2 must not count: with it, the ring would be near 6.4 instead of 3.2.
    EXPECT_NEAR(marker->spriteRenderer->Object().WorldScale().x, 3.2f, 0.1f);
    // This reaches 0.48 seconds, when the marker still stands, and the next advance reaches 0.53,
    // when it must be gone. The end is thus pinned between the two.
    Advance(0.1);
    EXPECT_TRUE(marker);
    Advance(0.05);
    EXPECT_FALSE(marker);
    EXPECT_EQ(completions, 1);
}

TEST_F(Effects, AParticleBowsSidewaysOnlyAndShrinksInTheLastPartOfItsFlightBeforeGoingBackToThePool) {
    const auto original = Make<FlowingObject>(R"({"components": {"FlowingObject": {"endSize": [1, 1],
        "sizeStartDuration": [0.2, 0.2], "sizeEndDuration": [0.2, 0.2], "travelDuration": [1, 1],
        "bowDistance": [2, 2]}}})");
    // A spawned particle has no size until StartAnim, so it cannot flash up at its old place.
    const Ref<FlowingObject> particle = Pool().Spawn(original);
    const SceneObject& flier = particle->Object();
    EXPECT_EQ(flier.LocalScale(), Vec3(0));

    // The result is the flight time, 1 second here, as both ends of the travelDuration range are
    // 1.
    EXPECT_FLOAT_EQ(particle->StartAnim({0, 0, 3}, {0, 4, 3}), 1);
    Advance(0.5);
    // Turned left of the way up, halfway there.
    EXPECT_NEAR(flier.Position().x, -2, 0.05);
    EXPECT_GT(flier.Position().y, 1);
    EXPECT_EQ(flier.Position().z, 3);
    // Now at 0.78 seconds, just before the shrinking of the last 0.2 seconds begins at 0.8, so the
    // size is still full.
    Advance(0.28);
    EXPECT_FLOAT_EQ(flier.LocalScale().x, 1);
    // At 0.88 seconds the particle is partly shrunk but still in flight, and at 1.03 it must be
    // back in the pool, at its target.
    Advance(0.1);
    EXPECT_LT(flier.LocalScale().x, 0.9);
    EXPECT_GT(flier.LocalScale().x, 0);
    EXPECT_FALSE(Pool().IsResting(&particle->Object()));
    Advance(0.15);
    EXPECT_TRUE(Pool().IsResting(&particle->Object()));
    EXPECT_NEAR(flier.Position().x, 0, 0.001);
    EXPECT_NEAR(flier.Position().y, 4, 0.001);
}

TEST_F(Effects, TheBlurTurnsBackFromWhereItStandsAndThenDrawsNothing) {
    const auto blur = Make<CompositionBlurHandler>(R"({"template": "templates/layouts/stacked"})");
    const Ref<SpriteRenderer> frost = blur->Object().Find("Frost")->Get<SpriteRenderer>();
    const auto amount = [&] { return frost->material->GetFloat("_BlurAmount"); };

    blur->ShowBlur(true);
    Advance(0.2);
    const float reached = amount();
    blur->HideBlur(true);
    // One frame after the turn the amount must be close to what was reached. A hide that began
    // from the full blur would jump.
    Step();
    EXPECT_GT(reached, 2);
    EXPECT_NEAR(amount(), reached, 0.05f);
    Advance(0.6);
    EXPECT_EQ(amount(), 0);
    EXPECT_FALSE(frost->Object().IsActive());

    // A hide that is cut short must not switch the frost off later.
    blur->HideBlur(true);
    blur->ShowBlur(false);
    Advance(0.6);
    // The advance of 0.6 seconds is as long as the one that let the earlier hide finish, so a
    // leftover hide would have shown itself by now.
    EXPECT_EQ(amount(), 4);
    EXPECT_EQ(frost->color.a, 0.7f);
    EXPECT_TRUE(frost->Object().IsActive());
}

TEST_F(Effects, ABackgroundTakesTheMaterialThatTheSwitchAsksFor) {
    Open();
    for (const bool isBlurred : {true, false}) {
        Configuration::ConfigurationService::Instance()->isBlurEnabled = isBlurred;
        // Made anew in each round, after the switch is set, so that each value is met by a
        // background that starts under it.
        const auto sprite =
            Make<SpriteRenderer>(R"({"components": {"SpriteRenderer": {}, "BackgroundMaterialController":
            {"defaultMaterial": "materials/sprite", "blurMaterial": "materials/background_blur"}}})");
        EXPECT_EQ(sprite->material->shading, isBlurred ? Shading::Blur : Shading::Plain);
    }
}

} // namespace
} // namespace LookCloser
