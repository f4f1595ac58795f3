/*
 * Runs coroutines on the game's frame loop and records the frame number at which each of them goes
 * on. The expected lists of frames therefore state both when a wait ends and whether the code
 * after it ran at all. The host made at launch owns most routines, and others belong to the app or
 * to a plain owner. The final test pins down the random generator's sequence.
 */
#include "engine/tween/motions.h"
#include "support/probe.h"
#include "support/test_run.h"

namespace engine {
namespace {

class RoutineTest : public support::TestRun {
protected:
    void OnLaunched() override { host = SceneObject::Create("host")->AddComponent<support::Probe>(); }

    void Mark() { frames.push_back(Time().FrameCount()); }

    Routine Inner() {
        co_await NextFrame();
        Mark();
    }

    Routine EveryWait() {
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await Inner();
        Mark();
        co_await Until([] { return true; });
        co_await Frames(3);
        Mark();
        co_await Seconds(0.5f);
        Mark();
        co_await Until([] { return Time().FrameCount() == 40; });
        Mark();
        co_await Scale(&host->Object(), 2, 0.1f);
        Mark();
    }

    /// `held` shows whether the routine's locals still exist.
    Routine Interrupted(Callback interrupt, [[maybe_unused]] std::shared_ptr<int> held) {
        // The interruption comes after a wait, so that it strikes while the frame loop is resuming
        // this routine.
        co_await NextFrame();
        interrupt();
        // This mark is still made: a routine that has been ended runs on to its next wait, so its
        // locals must live until then.
        Mark();
        co_await NextFrame();
        Mark();
    }

    template <class Awaited>
    Routine Await(Awaited awaited) {
        // The awaited object was taken by value and lives in the routine, so a temporary may be
        // passed in.
        co_await awaited;
        Mark();
    }

    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("out of tea");
    }

    Routine CallingFailing() {
        co_await Failing();
        Mark();
    }

    Ref<support::Probe> host;
    std::vector<int> frames;
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    host->Start(EveryWait());
    Advance(1);
    // The first part runs at once, in frame 0. A condition that already holds costs no frame, so
    // Frames(3) leads from 2 to 5. At 60 frames a second, 0.5 s are 30 frames, from 5 to 35, and
    // the scaling of 0.1 s takes 6, from 40 to 46.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 2, 2, 5, 35, 40, 46));
}

TEST_F(RoutineTest, ARoutineMayEndItselfInEveryWay) {
    RoutineHandle handle;
    const Callback ways[] = {
        [&] { handle.Stop(); },      [&] { host->StopAllRoutines(); },     [&] { host->Object().SetActive(false); },
        [&] { host->DestroyNow(); }, [&] { host->Object().DestroyNow(); },
    };
    for (const Callback& way : ways) {
        // Most of the ways destroy or disable the host, so each one needs a new one, and frames
        // that count from 0 again.
        Relaunch();
        frames.clear();
        const auto held = std::make_shared<int>();
        handle = host->Start(Interrupted(way, held));
        Step(3);
        EXPECT_THAT(frames, testing::ElementsAre(1));
        EXPECT_FALSE(handle.IsRunning());
        // Only the test's own pointer is left, which shows that the routine's locals have been
        // destroyed.
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(RoutineTest, APlainOwnerMayBeDeletedByItsOwnRoutine) {
    auto owner = std::make_unique<Owner>();
    owner->Start(Interrupted([&] { owner.reset(); }, {}));
    Step(3);
    EXPECT_THAT(frames, testing::ElementsAre(1));
}

TEST_F(RoutineTest, WaitingOnSomethingKilledEnds) {
    // The host owns the inner routine and the app the outer one, so only the inner one dies with
    // the host. The outer one goes on in the next frame, and the same holds for a motion whose
    // object is gone.
    App().Start(Await(host->Start(Await(Frames(1000)))));
    App().Start(Await(Scale(&host->Object(), 2, 1000)));
    Step();
    host->Object().DestroyNow();
    Step();
    EXPECT_THAT(frames, testing::ElementsAre(2, 2));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithItsCallersAndIsReportedOnce) {
    const RoutineHandle handle = host->Start(CallingFailing());
    Step(3);
    ExpectFault("host (Probe): out of tea");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(frames, testing::IsEmpty());
}

TEST_F(RoutineTest, OnlyScaledWaitsFollowTheTimeScale) {
    Time().scale = 0.5f;
    host->Start(Await(Seconds(1)));
    host->Start(Await(Seconds(1, Clock::Unscaled)));
    Advance(3);
    // At half speed a scaled second takes two real ones, 120 frames, while the unscaled one takes
    // 60.
    EXPECT_THAT(frames, testing::ElementsAre(60, 120));
}

TEST(RandomGenerator, GivesTheSameSequenceEverywhere) {
    // The top halves of SplitMix64's published first outputs for the seed 0, scaled to the range.
    RandomGenerator random(0);
    // A range of 65536 keeps the top 16 bits of an output.
    EXPECT_EQ(random.Range(0, 1 << 16), 0xE220);
    // A copy carries the state along, so restoring it repeats the number that followed.
    const RandomGenerator saved = random;
    EXPECT_EQ(random.Range(0, 1 << 16), 0x6E78);
    random = saved;
    EXPECT_EQ(random.Range(0, 1 << 16), 0x6E78);
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(3, 3), 3);
}

} // namespace
} // namespace engine
