/*
 * Checks tweens and sequences frame by frame against positions and a log of callbacks. The fixture
 * creates a new object at each launch; tests start motions on it, advance the clock and compare.
 * Sixty frames make a second, so "done@90" means one and a half seconds after launch. Tweens hang
 * on an owner or a target, and several tests end one of these, or the run itself, while a tween is
 * under way.
 */
#include "engine/tween/motions.h"
#include "support/test_run.h"

namespace engine {
namespace {

class TweenTest : public support::TestRun {
protected:
    void OnLaunched() override { object = SceneObject::Create("object"); }

    // Linear easing keeps the expected positions easy to work out; the default eases out.
    Tween Slide(float to, float duration) { return MoveLocalX(object, to, duration).Eased(Ease::Linear); }
    // Logs the word with the number of the frame in which the callback runs, not the one in which
    // it was made.
    Callback Note(const char* word) {
        return [this, word] { heard += fmt::format("{}@{} ", word, Time().FrameCount()); };
    }

    /// Checks x after each further half second.
    void ExpectPath(std::initializer_list<float> path) {
        for (const float x : path) {
            Advance(0.5);
            EXPECT_NEAR(object->LocalPosition().x, x, 1e-3) << "at " << Time().Now();
        }
    }

    Ref<SceneObject> object;
    std::string heard;
};

TEST_F(TweenTest, ReadsItsStartWhenItsDelayIsOverAndEasesOutByDefault) {
    MoveLocalX(object, 20, 1).Delay(0.5f).OnComplete(&App(), Note("done"));
    Step();
    object->SetLocalPosition({12, 0, 0});
    Step(29);
    // The move starts from 12, set during the delay, and not from 0. Halfway, easing out has
    // covered three quarters of the 8 units: 12 + 6 = 18, where linear easing would give 16.
    ExpectPath({18, 20, 20});
    EXPECT_EQ(heard, "done@90 ");
}

TEST_F(TweenTest, Options) {
    // Gives x after each half second, starting from 10. Based on speed, Slide(4, 4) covers 6 units
    // at 4 a second and so ends after 1.5 seconds. With InQuad the sequence has covered a
    // sixteenth of its 4 units after a quarter of its time: 10.25. The pause of -0.5 starts the
    // second slide while the first is still running; it takes over at 12 and is at 6 half a second
    // later.
    const std::pair<std::function<void()>, std::array<float, 4>> cases[] = {
        {[&] { Slide(14, 1).Loops(2); }, {12, 10, 12, 14}},
        {[&] { Slide(14, 1).Loops(FOREVER, Loop::Yoyo); }, {12, 14, 12, 10}},
        {[&] { Slide(4, 1).Relative(); }, {12, 14, 14, 14}},
        {[&] { Slide(4, 4).SpeedBased(); }, {8, 6, 4, 4}},
        {[&] { Slide(11, 1.5f).Snapping(); }, {10, 11, 11, 11}},
        {[&] {
             // The curve ends at 0.5, so the object comes to rest at 10 + 10 * 0.5 = 15 and not at
             // the target.
             Slide(20, 2).Eased(Curve{{{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0.5f}}});
         },
         {20, 20, 20, 15}},
        {[&] { Slide(3, 0); }, {3, 3, 3, 3}},
        {[&] { Sequence(&App()).Append(Slide(14, 2)).Eased(Ease::InQuad); }, {10.25f, 11, 12.25f, 14}},
        {[&] { Sequence(&App()).Append(Slide(12, 0.5f)).Append(Slide(0, 0.5f)).Loops(2, Loop::Yoyo); },
         {12, 0, 12, 10}},
        {[&] { Sequence(&App()).Append(Slide(14, 1)).Pause(-0.5f).Append(Slide(0, 1)); }, {12, 6, 0, 0}},
    };
    for (const auto& [start, path] : cases) {
        Relaunch();
        object->SetLocalPosition({10, 0, 0});
        start();
        ExpectPath({path[0], path[1], path[2], path[3]});
    }
}

TEST_F(TweenTest, ASequencePlacesJoinsDelaysNestingAndCalls) {
    const Sequence inner = Sequence(&App()).Pause(0.25f).Call(Note("inner"));
    Sequence(&App())
        .Call(Note("first"))
        .Append(Slide(1, 0.5f).Delay(0.1f).OnComplete(&App(), Note("slide")))
        .Join(Scale(object, 2, 0.5f).Delay(0.5f))
        .Join(inner)
        .Call(Note("last"))
        .Loops(2)
        .OnComplete(&App(), Note("done"));
    // Tweens placed inside a sequence no longer count for themselves.
    EXPECT_EQ(ActiveTweenCount(), 1u);
    Advance(3);
    // One loop lasts a second, set by the joined scale: 0.5 of delay and 0.5 of motion. The slide
    // ends at 0.1 + 0.5 seconds, which is frame 36. In frame 60 the last call of one loop comes
    // before the first of the next.
    EXPECT_EQ(heard, "first@1 inner@15 slide@36 last@60 first@60 inner@75 slide@96 last@120 done@120 ");
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, KillingByIdFinishesOnlyWhenAskedAndSparesWhatTheCallbackStarts) {
    Slide(5, 1).Id("a").OnComplete(&App(), Note("never")).OnKill(&App(), Note("killed"));
    EXPECT_EQ(KillTweens("a"), 1);
    EXPECT_EQ(object->LocalPosition().x, 0);

    // Finishing moves the object to 7 and runs OnComplete, but skips the calls still to come in
    // the sequence. The slide to 9 starts under the same id while that id is being killed, and
    // must survive.
    Sequence(&App()).Append(Slide(7, 1)).Call(Note("never")).Id(object).OnComplete(&App(), [&] {
        KillTweens(object, Finish::Yes);
        Slide(9, 1).Id(object);
    });
    // An endless loop has no end to jump to, so finishing it leaves the scale at 1 and does not
    // count as completion.
    Scale(object, 3, 1).Loops(FOREVER).Id(object).OnComplete(&App(), Note("never"));
    KillTweens(object, Finish::Yes);
    EXPECT_EQ(object->LocalPosition().x, 7);
    ExpectPath({8, 9});
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(heard, "killed@0 ");
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceOrDestroyItsOwnerOrTarget) {
    const Sequence killer(&App());
    killer.Call([killer] { killer.Kill(Finish::Yes); }).Call(Note("never")).OnComplete(&App(), Note("finished"));

    auto owner = std::make_unique<Owner>();
    Sequence(owner.get()).Call([&] { owner.reset(); }).Call(Note("never")).OnKill(&App(), Note("orphaned"));

    Sequence(&App()).Call([&] { object->DestroyNow(); }).Append(Slide(1, 0.1f)).Call(Note("outlived"));
    Advance(1);
    // The owner goes in frame 1, and its sequence is found orphaned in frame 2 without running its
    // next call. The destroyed target does not stop the third sequence, whose slide still takes
    // its 0.1 seconds, or 6 frames.
    EXPECT_EQ(heard, "finished@1 orphaned@2 outlived@6 ");
    EXPECT_EQ(ActiveTweenCount(), 0u);
}

TEST_F(TweenTest, AValueTweenReadsItsStartLateAndStopsWithItsOwner) {
    auto owner = std::make_unique<Owner>();
    double value = 0;
    int sets = 0;
    TweenValue<double>(
        owner.get(), [&] { return value; },
        [&](double next) {
            value = next;
            ++sets;
        },
        10, 1)
        .Delay(0.5f)
        .Eased(Ease::Linear);
    // Set after the tween was made but before its delay is over, so it is the start: halfway from
    // 4 to 10 is 7.
    value = 4;
    Advance(1);
    EXPECT_NEAR(value, 7, 1e-3);

    owner.reset();
    const int setsBefore = sets;
    Advance(1);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(ActiveTweenCount(), 0u);
}

TEST_F(TweenTest, TurnsTakeTheShortestWayUnlessRelative) {
    object->SetLocalEulerAngles({0, 0, 170});
    RotateLocal(object, {0, 0, -150}, 1).Eased(Ease::Linear);
    Advance(0.5);
    // From 170 to -150 the short way is 40 degrees upwards; half of it gives 190, which reads as
    // -170.
    EXPECT_NEAR(object->LocalEulerAngles().z, -170, 0.01);
    Advance(0.5);
    RotateLocal(object, {0, 0, 240}, 1).Relative().Eased(Ease::Linear);
    Advance(0.5);
    // A relative turn keeps its full 240 degrees: -150 + 120 = -30. The short way would have been
    // 120 degrees backwards.
    EXPECT_NEAR(object->LocalEulerAngles().z, -30, 0.01);
}

TEST_F(TweenTest, JumpsAndShakesLeaveAndComeBack) {
    JumpAnchored(object, {4, 0}, 50, 1, 1);
    Advance(0.5);
    EXPECT_NEAR(object->AnchoredPosition().y, 50, 0.01);
    Advance(0.5);

    const Tween shake = ShakePosition(object, 1, {Vec3(2, 2, 0)});
    float furthest = 0;
    while (shake.IsActive()) {
        Step();
        furthest = std::max(furthest, glm::distance(object->LocalPosition(), Vec3(4, 0, 0)));
    }
    // The offset reaches a length of 2, not the 2.83 of a full 2 along both axes at once.
    EXPECT_NEAR(furthest, 2, 0.01);
    EXPECT_EQ(object->LocalPosition(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, WhatACallbackCompletesOrStartsInThePassTakesEffectOnce) {
    const Ref<SceneObject> other = SceneObject::Create("other");
    const Tween later = MoveLocalY(object, 8, 2).Eased(Ease::Linear).OnComplete(&App(), Note("later"));
    Slide(4, 0.5f).OnComplete(&App(), [&] {
        heard += "first ";
        later.Kill(Finish::Yes);
        MoveLocalX(other, 6, 0.5f).Eased(Ease::Linear).OnComplete(&App(), Note("started"));
    });
    Advance(0.5);
    // The later tween jumps to its end inside the pass that completes the slide. It must not write
    // again afterwards, which the same check at the end confirms.
    EXPECT_EQ(object->LocalPosition(), Vec3(4, 8, 0));
    // It begins in the next frame's pass, not in the one that made it.
    EXPECT_EQ(other->LocalPosition().x, 0);
    Advance(0.25);
    EXPECT_NEAR(other->LocalPosition().x, 3, 1e-3);
    Advance(0.5);
    EXPECT_EQ(object->LocalPosition(), Vec3(4, 8, 0));
    EXPECT_EQ(heard, "first later@30 started@60 ");
    EXPECT_EQ(ActiveTweenCount(), 0u);
}

TEST_F(TweenTest, MovesAlongOneWorldAxisLeaveTheOthersToWhateverElseMovesThem) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalScale(2);
    object->SetParent(parent);
    // In the world this is (110, 60, 6): doubled by the parent's scale, then moved by its
    // position.
    object->SetLocalPosition({5, 5, 3});
    Sequence(&App())
        .Append(MoveX(object, 130, 1).Eased(Ease::Linear))
        .Join(Sequence(&App()).Pause(0.5f).Append(MoveY(object, 0, 0.5f).Eased(Ease::Linear)));
    Advance(0.5);
    EXPECT_NEAR(object->Position().x, 120, 1e-3);
    // The move along x runs alone until now and must leave y at 60. Later both run, and neither
    // may put back the coordinate that the other changes.
    EXPECT_NEAR(object->Position().y, 60, 1e-3);
    Advance(0.5);
    EXPECT_NEAR(object->Position().x, 130, 1e-3);
    EXPECT_NEAR(object->Position().y, 0, 1e-3);
    EXPECT_NEAR(object->Position().z, 6, 1e-3);
}

TEST_F(TweenTest, AHandleOutlivesItsTweenAndTheRun) {
    const Tween done = Slide(1, 0.5f);
    const Sequence sequence = Sequence(&App()).Append(Slide(2, 0.5f));
    Advance(1);
    EXPECT_FALSE(done.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // The handles still exist but have nothing left to act on. If this one did act, x would go
    // back to 1.
    done.Kill(Finish::Yes);
    sequence.Kill(Finish::Yes);
    EXPECT_EQ(object->LocalPosition().x, 2);

    const Tween running = Slide(5, 1).OnKill(&App(), Note("never"));
    Advance(0.5);
    // Ending the run drops the running tween without calling its OnKill.
    Relaunch();
    EXPECT_FALSE(running.IsActive());
    running.Kill(Finish::Yes);
    Advance(1);
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace engine
