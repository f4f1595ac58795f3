/*
 * Plays keyframe clips on an animated root and its child Hand, and checks poses at times that can
 * be worked out by hand. The fixture builds both afresh for each test, so a test may destroy or
 * hide them. Parameters and triggers steer the animator, time is then advanced, and the result is
 * read from the scene objects. The last test checks the flight of particles in the same way.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_run.h"

namespace engine {
namespace {

class AnimationTest : public support::TestRun {
protected:
    void SetUp() override {
        TestRun::SetUp();
        animator = Make<Animator>(R"({"components": {"Animator": {"parameters": {"Pace": 1}, "states": [
            {"name": "Walk", "speedParameter": "Pace", "clip": {"type": "AnimationClip", "length": 2, "tracks": [
                {"target": "Hand", "property": "X", "keys": [[0, 0], [1, 10], [2, 0]]}]}},
            {"name": "Fade", "trigger": "Start", "clip": {"type": "AnimationClip", "loops": false, "tracks": [
                {"target": "Hand", "property": "Alpha", "keys": [[0, 1], [1, 0.25]]},
                {"property": "Rotation", "keys": [[0, 0], [1, 30]]}]}},
            {"name": "Broken", "clip": {"type": "AnimationClip", "tracks": [
                {"target": "Foot", "property": "Y", "keys": [[0, 1]]}]}}]}},
            "children": [{"name": "Hand", "position": [0, 7], "components": {"SpriteRenderer": {}}}]})");
        hand = animator->Object().Find("Hand");
    }

    float HandX() const { return hand->AnchoredPosition().x; }

    Ref<Animator> animator;
    Ref<SceneObject> hand;
};

TEST_F(AnimationTest, LoopsAtTheSpeedThatItsParameterGives) {
    // Walk lasts 2 s and peaks at 1 s. After 3 s it is 1 s into its second round, so X is 10. No
    // track moves Y, which keeps the 7 of its position.
    Advance(3);
    EXPECT_NEAR(HandX(), 10, 0.01);
    EXPECT_EQ(hand->AnchoredPosition().y, 7);

    animator->SetFloat("Pace", 0);
    Advance(0.5);
    EXPECT_NEAR(HandX(), 10, 0.01);

    animator->SetFloat("Pace", 2);
    animator->speed = 2;
    // The parameter and the animator's own speed multiply: 0.25 s * 2 * 2 is 1 s of clip time,
    // which leads from the peak to the end.
    Advance(0.25);
    EXPECT_NEAR(HandX(), 0, 0.01);
}

TEST_F(AnimationTest, ATriggerLeadsToItsStateWhichHoldsItsLastPose) {
    // Start is not listed under the parameters; being the trigger of a state is enough to make it
    // known.
    EXPECT_TRUE(animator->HasParameter("Start") && animator->HasParameter("Pace"));
    EXPECT_FALSE(animator->HasParameter("start") || animator->HasParameter(""));

    animator->SetTrigger("Start");
    Advance(1.5);
    EXPECT_FLOAT_EQ(hand->Get<SpriteRenderer>()->color.a, 0.25f);
    // The Rotation track names no target, so it turns the animator's own object.
    EXPECT_NEAR(animator->Object().LocalEulerAngles().z, 30, 0.01);

    animator->Play("");
    Step();
    EXPECT_NEAR(hand->Get<SpriteRenderer>()->color.a, 1, 0.01);
}

TEST_F(AnimationTest, GoesOnAfterBeingSwitchedOffButBeginsAnewAfterBeingHidden) {
    Advance(0.5);
    animator->SetEnabled(false);
    Advance(1);
    animator->SetEnabled(true);
    Advance(0.5);
    // The second spent disabled does not count: 0.5 + 0.5 reaches the peak, while 2 s would have
    // given 0.
    EXPECT_NEAR(HandX(), 10, 0.01);

    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    Step();
    // One frame of Walk moves X by 10 / 60, about 0.17, so a limit of 0.1 demands the very start
    // of the clip.
    EXPECT_NEAR(HandX(), 0, 0.1);
}

TEST_F(AnimationTest, ReportsAMissingTargetOnceAndSurvivesADestroyedOne) {
    Step();
    hand->DestroyNow();
    Step();
    animator->Play("Broken");
    Step(3);
    ExpectFault("Foot");
}

TEST_F(AnimationTest, ParticlesFlyFallAndEnd) {
    const auto effect = Make<ParticleEffect>(R"({"components": {"ParticleEffect": {"count": 3, "lifetime": [2, 2],
        "speed": [100, 100], "direction": [0, 0], "size": [0, 0], "gravity": 50}}})");
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    Advance(1);
    // Both ends of each range are equal, which leaves nothing to chance. After 1 s, x is 100 * 1
    // and y is -50 * 1 * 1 / 2 = -25.
    EXPECT_NEAR(effect->WorldBounds().max.x, 100, 0.1);
    EXPECT_NEAR(effect->WorldBounds().min.y, -25, 0.1);
    Advance(1.1);
    EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
} // namespace engine
