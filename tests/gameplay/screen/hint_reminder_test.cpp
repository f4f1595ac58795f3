/*
 * Times the reminders that an idle player gets: the hint button's hop and flash, and the flying
 * bubble. Play opens a step, taps to start and notes the moment in began; When then steps the game
 * until a condition holds and gives the whole second since began. A test that answers or declines
 * a skip sets began anew, because the wait starts again there.
 */
#include "engine/ui/image.h"
#include "gameplay/popups/popup_hint.h"
#include "gameplay/screen/flying_hint_controller.h"
#include "screen_run.h"

namespace LookCloser {
namespace {

using namespace engine;

class Reminders : public ScreenRun {
protected:
    void Play(bool hasFlyingHint = true) {
        Settings().HasFlyingHint = hasFlyingHint;
        Open(0, 1);
        support::Tap(Find("StartArea"));
        began = Time().Now();
    }

    /// The second of play in which it comes true; -1 when it does not within a minute.
    long When(FunctionRef<bool()> condition) {
        // The minute runs from this call but the answer is counted from began, so calls in a row
        // give 10, 20, 40 and 50, not the gaps between them.
        return StepUntil(condition, 60) ? std::lround(Time().Now() - began) : -1;
    }

    static bool IsHopping() { return Find("HintButton")->AnchoredPosition().y > 0; }
    static bool IsFlashing() { return Find("HintButton")->Find("Icon")->Get<Image>()->color != Color{}; }
    static bool IsFlying() { return Find("FlyingHint")->Get<FlyingHintController>()->IsFlying(); }

    double began = 0;
};

TEST_F(Reminders, TheButtonHopsAfterTenSecondsAndBubblesComeAfterTwentyThenTen) {
    Play();
    EXPECT_EQ(When([] { return IsHopping(); }), 10);
    EXPECT_EQ(When([] { return IsFlying(); }), 20);
    EXPECT_EQ(When([] { return !IsFlying(); }), 40);
    EXPECT_EQ(When([] { return IsFlying(); }), 50);
}

TEST_F(Reminders, AFindPutsTheButtonBackAndRestartsTheWait) {
    Play(false);
    // The first round waits for a hop and the second for a flash, so both kinds are cut short by
    // an answer.
    for (const auto isMoving : {IsHopping, IsFlashing}) {
        ASSERT_TRUE(StepUntil([&] { return isMoving(); }, 15));
        EXPECT_GT(Time().Now() - began, 9.9);
        Answer(Flow().SubStepsLeft().front());
        began = Time().Now();
        EXPECT_FALSE(IsHopping());
        EXPECT_FALSE(IsFlashing());
    }
    EXPECT_EQ(When([] { return IsFlying(); }), -1);
}

TEST_F(Reminders, ADeclinedSkipLeavesTheStepButRestartsTheWait) {
    Play(false);
    ASSERT_TRUE(StepUntil([] { return IsHopping(); }, 15));
    const std::size_t left = Flow().SubStepsLeft().size();
    began = Time().Now();
    Press("SkipButton");
    EXPECT_FALSE(IsHopping());
    // Closed after one second, the advert has not earned its reward: the press is logged, but the
    // step and its sub-steps stay.
    Advance(1);
    support::Tap(Scenes().FindNamed("AdvertClose"));
    Step(2);
    EXPECT_EQ(CloudEvents("skipPressed").size(), 1u);
    EXPECT_EQ(Data().currentLevelStep, 1);
    EXPECT_EQ(Flow().SubStepsLeft().size(), left);
    WaitForAdverts();
    EXPECT_EQ(When([] { return IsHopping(); }), 10);
}

TEST_F(Reminders, NeitherComesWithoutARewardedAdvert) {
    services.adverts.fill = false;
    Relaunch();
    Play();
    EXPECT_EQ(When([] { return IsHopping() || IsFlying(); }), -1);
}

TEST_F(Reminders, ATapOnTheBubbleGivesAHintAndIsNoWrongAnswer) {
    Play();
    int wrongTaps = 0;
    Flow().OnWrongClick.Add(&Flow(), [&] { ++wrongTaps; });
    // Thirty seconds lies midway through the first flight, which lasts from 20 to 40.
    Advance(30);
    Press("FlyingHint");
    EXPECT_TRUE(Popups().IsVisible<PopupHint>());
    EXPECT_FALSE(IsFlying());
    EXPECT_EQ(wrongTaps, 0);
}

} // namespace
} // namespace LookCloser
