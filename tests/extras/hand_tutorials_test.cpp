/*
 * Plays the hand gestures that show a player what to do: tap, hold, slide and figure eight. The
 * fixture creates one through the service, keeps it as the current tutorial, makes it appear and
 * dismisses it back into the pool, and its helpers work on that current one. Settings are made
 * between Create and Show, before the gesture starts. The tests then advance to chosen moments and
 * compare the hand's place, scale and alpha.
 */
#include "extras/hands/hand_tutorials.h"
#include "extras/hands/tutorial_service.h"
#include "extras_run.h"

#include <set>

namespace KivoGames {
namespace {

using namespace engine;
using namespace TutorialSystem;
using support::IsWithin;

class HandTutorials : public support::ExtrasRun {
protected:
    template <class T>
    Ref<T> Create() {
        const Ref<T> created = TutorialService::Instance()->Create<T>();
        tutorial = created;
        return created;
    }

    /// Returns one frame into the gesture.
    void Show() {
        tutorial->Appear();
        ASSERT_TRUE(StepUntil([&] { return tutorial->IsVisible(); }));
    }
    bool Dismiss() {
        tutorial->Disappear();
        // A dismissed tutorial has a quarter of a second to reach the pool; false means that it
        // did not.
        return StepUntil([&] { return Pool().IsResting(&tutorial->Object()); }, 0.25);
    }
    SceneObject& Find(std::string_view name) { return *tutorial->Object().Find(name); }

    template <class T>
    void ExpectAsGoodAsNew() {
        SCOPED_TRACE(TypeName<T>());
        const auto show = [&] {
            Random().Seed(1);
            Create<T>();
            // Looks are taken before and during the gesture, so that leftovers which the animation
            // covers up are noticed too.
            std::string looks = support::LooksOf(tutorial->Object());
            Show();
            Advance(0.1);
            return looks + support::LooksOf(tutorial->Object());
        };
        const std::string looksWhenNew = show();
        const auto first = tutorial;
        ASSERT_TRUE(Dismiss());

        ASSERT_EQ(Ref<BaseHandTutorial>(Create<T>()), first);
        // A value from here that survives the pool can make the last show() differ from the first.
        tutorial->text = "Here";
        tutorial->scale = 2;
        tutorial->rotation = 40;
        tutorial->duration = 3;
        tutorial->repeatType = RepeatType::Restart;
        tutorial->SetPositionToAppear({50, 70});
        Show();
        Advance(0.7);
        ASSERT_TRUE(Dismiss());
        // A tween that outlived the dismissal would go on changing the object after its next use
        // began.
        EXPECT_EQ(ActiveTweenCount(), 0u);

        EXPECT_EQ(show(), looksWhenNew);
        ASSERT_TRUE(Dismiss());
    }

    Ref<BaseHandTutorial> tutorial;
};

TEST_F(HandTutorials, ATapPressesAtEachOfItsPositions) {
    Create<TapHandTutorial>()->SetPositionsToAppear({{-100, 0}, {0, 0}, {100, 0}});
    Show();
    std::set<float> pressedAt;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        // The press goes down to 0.8; the extra 0.001 allows for rounding in the float.
        if (Find("HandContainer").LocalScale().x < 0.801f) {
            pressedAt.insert(tutorial->Object().AnchoredPosition().x);
        }
    }
    EXPECT_THAT(pressedAt, testing::ElementsAre(-100, 0, 100));
    EXPECT_EQ(Find("Hand").Pivot(), Find("Hand").Get<Image>()->sprite->pivot);
}

TEST_F(HandTutorials, AHoldLastsUntilItsCircleHasGrown) {
    Create<TapAndHoldHandTutorial>();
    Show();
    Advance(4.2);
    EXPECT_NEAR(Find("Behind").Size().x, 60, 0.1);
    EXPECT_FLOAT_EQ(Find("Hand").LocalScale().x, 0.8f);
    Advance(0.7);
    EXPECT_EQ(Find("Behind").Size().x, 0);
    EXPECT_EQ(Find("Hand").LocalScale().x, 1);
    // This is the second cycle: 4.2 + 0.7 + 0.4 = 5.3 seconds after Show the hand is pressed
    // again.
    Advance(0.4);
    EXPECT_FLOAT_EQ(Find("Hand").LocalScale().x, 0.8f);
}

TEST_F(HandTutorials, ASlideRunsBackAndForthOrFadesAndRestarts) {
    struct Moment {
        double seconds;
        float x, scale, alpha;
    };
    const std::pair<RepeatType, std::vector<Moment>> cases[] = {
        {RepeatType::PingPong, {{0.25, 0, 0.8f, 1}, {0.75, 300, 0.8f, 1}, {1, 300, 1, 1}, {1.75, 0, 0.8f, 1}}},
        {RepeatType::Restart, {{0.4, 0, 0.8f, 1}, {1.05, 300, 0.8f, 1}, {1.23, 300, 0.8f, 0}, {1.4, 0, 1, 1}}},
    };
    for (const auto& [repeatType, moments] : cases) {
        Create<SlideHandTutorial>()->repeatType = repeatType;
        tutorial->SetPositionToAppear({-100, 0});
        Show();
        // Show() returns one frame into the gesture, so the gesture's zero lies one frame back.
        const double start = Time().Now() - support::FRAME;
        for (const Moment& moment : moments) {
            SCOPED_TRACE(moment.seconds);
            // Waiting for the difference to an absolute moment keeps the rounding to whole frames
            // from adding up over the moments.
            Advance(start + moment.seconds - Time().Now());
            EXPECT_NEAR(Find("HandContainer").AnchoredPosition().x, moment.x, 1);
            EXPECT_NEAR(Find("HandContainer").LocalScale().x, moment.scale, 0.03);
            EXPECT_NEAR(Find("Hand").Get<Image>()->color.a, moment.alpha, 0.03);
        }
        EXPECT_EQ(Find("CaptionArea").AnchoredPosition(), Vec2(150, -150));
    }
}

TEST_F(HandTutorials, AFigureEightTakesItsDuration) {
    Create<EightSlideHandTutorial>()->duration = 2;
    Show();
    Step(14);
    // With a duration of 2 the four parts take 0.5 each, so the fifth place is the first one
    // again.
    for (const Vec2& place : {Vec2(163, 90), Vec2(-163, -90), Vec2(-163, 90), Vec2(163, -90), Vec2(163, 90)}) {
        EXPECT_THAT(Find("HandContainer").AnchoredPosition(), IsWithin(3.0f, place));
        Advance(0.5);
    }
}

TEST_F(HandTutorials, OnlyACaptionWithWordsShows) {
    Create<EightSlideHandTutorial>()->text = " \n";
    Show();
    EXPECT_FALSE(Find("CaptionArea").IsActive());
    ASSERT_TRUE(Dismiss());

    Create<EightSlideHandTutorial>()->text = "Drag the lens";
    Show();
    EXPECT_TRUE(Find("CaptionArea").IsActive());
    EXPECT_EQ(Find("CaptionArea").AnchoredPosition(), Vec2(0, -250));
    EXPECT_THAT(Find("CaptionArea").Size(), IsWithin(0.1f, Find("Caption").Get<Label>()->TextSize() * 1.35f));
}

TEST_F(HandTutorials, OneDismissedWhileItAppearsStillLeaves) {
    // There is no wait for visibility here: the dismissal meets the tutorial while it is still
    // appearing.
    Create<TapHandTutorial>()->Appear();
    EXPECT_TRUE(Dismiss());
}

TEST_F(HandTutorials, OneFromThePoolIsAsGoodAsNew) {
    ExpectAsGoodAsNew<TapHandTutorial>();
    ExpectAsGoodAsNew<TapAndHoldHandTutorial>();
    ExpectAsGoodAsNew<SlideHandTutorial>();
    ExpectAsGoodAsNew<EightSlideHandTutorial>();
}

} // namespace
} // namespace KivoGames
