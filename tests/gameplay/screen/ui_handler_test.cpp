/*
 * Plays the shipped game through its main screen: the start, hints and skips with their adverts,
 * the badges, the progress dots, the lens button and the banner's backdrop. Most tests change the
 * settings, call Open and TapToStart, then press buttons and read both the screen and the saved
 * data. Adverts take their own steps: WaitForAdverts until one is ready, then WatchAdvert for the
 * reward or a tap on AdvertClose to give it up.
 */
#include "gameplay/popups/popup_complete.h"
#include "gameplay/popups/popup_hint.h"
#include "gameplay/screen/question/list_items.h"
#include "gameplay/screen/stage_progression_handler.h"
#include "gameplay/screen/ui_handler.h"
#include "providers/adverts/full_screen_advert.h"
#include "screen_run.h"
#include "template/services/game_service.h"

namespace LookCloser {
namespace {

using namespace engine;
using KivoGames::Framework::KivoFramework;
using KivoGames::GameSystem::GameService;

class Screen : public ScreenRun {
protected:
    static std::string BadgesOn(std::string_view button) {
        std::string names;
        for (const auto& child : Find(button)->Children()) {
            // Names of all active badges are joined, so a match with one name also proves that the
            // others are hidden.
            names += child->IsActive() && child->name.ends_with("Badge") ? child->name : "";
        }
        return names;
    }

    /// "x" for a completed dot, "o" for the current one, "." for one to come.
    static std::string Dots() {
        std::string looks;
        for (const auto& dot : Find("Dots")->Children()) {
            looks += dot->Find("Completed")->IsActive() ? 'x' : dot->Find("Current")->IsActive() ? 'o' : '.';
        }
        return looks;
    }
};

TEST_F(Screen, TheGameStartsOnceAndTakesNoRequestsUntilTheQuestionIsOpen) {
    Open();
    EXPECT_EQ(TextOf("StageText"), "Stage 1");
    EXPECT_FALSE(Find("HintButton")->IsActive());
    EXPECT_FALSE(Find("SkipButton")->IsActive());

    support::Tap(Find("StartArea"));
    // A second request to start, straight after the tap, must not count as another game.
    UIHandler::Instance()->OnPlayButtonClick();
    EXPECT_EQ(GameService::Instance()->gamesStarted, 1);

    Advance(0.7);
    // At 0.7 s the question is still opening. Requests made now are dropped, not kept for later:
    // once the question is open there is no popup and no event.
    support::Tap(Find("HintButton"));
    UIHandler::Instance()->SkipQuestion();
    WaitForQuestion();
    EXPECT_TRUE(Popups().Popups().empty());
    EXPECT_TRUE(CloudEvents("hintPressed").empty());
    EXPECT_TRUE(CloudEvents("skipPressed").empty());
}

TEST_F(Screen, HintsAreFreeThenCostAnAdvertAndTheBadgesSaySo) {
    // With one free hint the count goes 1, 0, -1: the first press uses the free one, the advert
    // closed early changes nothing, and the watched one takes it below zero.
    Settings().FreeHintCount = 1;
    Open();
    TapToStart();
    WaitForAdverts();
    EXPECT_EQ(BadgesOn("HintButton"), "FreeBadge");
    EXPECT_EQ(BadgesOn("SkipButton"), "AdvertBadge");

    Press("HintButton");
    EXPECT_EQ(TextOf("HintText"), Flow().CurrentLevelSubStep()->HintText());
    EXPECT_EQ(BadgesOn("HintButton"), "AdvertBadge");
    Press("CloseButton");

    int reports = 0;
    UIHandler::Instance()->QuestionHintPressed("test", [&] { ++reports; });
    Advance(1);
    support::Tap(Scenes().FindNamed("AdvertClose"));
    Step(2);
    EXPECT_TRUE(Popups().Popups().empty());
    EXPECT_EQ(Data().questionHints, 0);
    // The advert is used up even when closed early, so both buttons show that the next is still
    // loading.
    EXPECT_EQ(BadgesOn("HintButton"), "LoadingBadge");
    EXPECT_EQ(BadgesOn("SkipButton"), "LoadingBadge");

    WaitForAdverts();
    UIHandler::Instance()->QuestionHintPressed("test", [&] { ++reports; });
    Advance(1);
    WatchAdvert();
    EXPECT_TRUE(Popups().Get<PopupHint>());
    EXPECT_EQ(Data().questionHints, -1);
    // Only the second request reports, since the first ended without a hint.
    EXPECT_EQ(reports, 1);
}

TEST_F(Screen, AHintCountAtItsLimitStaysThere) {
    // One less than the smallest int would overflow, so at this value the hint is given and the
    // count stays put.
    Settings().FreeHintCount = std::numeric_limits<int>::min();
    Open();
    TapToStart();
    WaitForAdverts();
    Press("HintButton");
    WatchAdvert();
    EXPECT_TRUE(Popups().Get<PopupHint>());
    EXPECT_EQ(Data().questionHints, std::numeric_limits<int>::min());
    EXPECT_EQ(BadgesOn("HintButton"), "LoadingBadge");
}

TEST_F(Screen, AHintIsAboutSomethingNotYetFound) {
    Settings().FreeHintCount = 9;
    Open(0, 1);
    TapToStart();
    const SubStepList things = Flow().CurrentLevelStep().predefinedLevelSubSteps;
    // All but things[1] of the first four are found, which leaves it as the one to be hinted at,
    // four times running.
    for (const std::size_t i : {0, 2, 3}) {
        Answer(things[i]);
        WaitForQuestion();
    }
    for (int i = 0; i < 4; ++i) {
        Press("HintButton");
        EXPECT_EQ(TextOf("HintText"), things[1]->HintText());
        Press("CloseButton");
    }
}

TEST_F(Screen, AnswersAreFeltAndShownOnTheList) {
    Open(1, 1);
    TapToStart();
    // Takes away what the start has pulsed, so that the list checked later holds only the wrong
    // answer and the right one.
    haptics->TakePulses();
    Flow().ControlHandler_OnCompositionClicked({}, {}, false, true);
    Advance(0.1);
    const SubStepRef found = Flow().CurrentLevelStep().predefinedLevelSubSteps[3];
    Answer(found);
    Advance(0.3);
    EXPECT_THAT(haptics->TakePulses(), testing::ElementsAre("Failure", "Success"));

    const auto items = Find("Images")->GetAllInChildren<HiddenObjectUI>();
    ASSERT_EQ(items.size(), 5u);
    for (const auto& item : items) {
        const bool isFound = item->ActiveLevelSubStep() == found;
        EXPECT_EQ(item->Object().Find("Tick")->IsActive(), isFound);
        // The alpha is exactly 0 or 1 by now, as the 0.3 s above let the ring's fade end.
        EXPECT_EQ(item->Object().Find("Ring")->Get<Image>()->color.a, isFound ? 1 : 0);
    }
}

class LateHint : public ScreenRun, public testing::WithParamInterface<double> {};

// The reward comes during the pause after the level's last find, or after the level's end.
TEST_P(LateHint, ShowsNothingAndCostsNothing) {
    Settings().FreeHintCount = 0;
    // Keeps an interstitial from coming at the level's end, where it would get in the way of the
    // rewarded advert under test.
    Settings().timeBeforeFirstInterstitial = 1000;
    Open(0, 1);
    TapToStart();
    WaitForAdverts();
    Press("HintButton");
    // The advert has been watched but is still open, so its reward is yet to be handed over when
    // the step is skipped beneath it.
    ASSERT_TRUE(StepUntil([] { return providers::FullScreenAdvert::Current()->IsWatched(); }));
    Flow().SkipStep();
    Advance(GetParam());
    // After 0.1 s the game is still in the pause and not won; after 2 s it is.
    EXPECT_EQ(GameService::Instance()->IsGameWon(), GetParam() > 1);

    WatchAdvert();
    EXPECT_FALSE(Popups().Get<PopupHint>());
    EXPECT_EQ(Data().questionHints, 0);
}

INSTANTIATE_TEST_SUITE_P(Screen, LateHint, testing::Values(0.1, 2.0));

TEST_F(Screen, TheDotsAndTheLensButtonFollowTheStepsToALevelEndThatCannotBeClosed) {
    Settings().timeBeforeFirstInterstitial = 1000;
    Open(2);
    TapToStart();
    for (int i = 0; i < 3; ++i) {
        const Vec3 dot = UIHandler::Instance()->GetStageProgressionDotPosition(i);
        // Three dots stand at -0.58, 0 and 0.58 in world units.
        EXPECT_NEAR(dot.x, (i - 1) * 0.58f, 0.001);
        EXPECT_NEAR(dot.y, 8.28, 0.001);
    }
    // Each round checks the dots before the skip that completes the current one; the lens comes
    // with the second step and stays for the third.
    for (const auto& [dots, hasLens] : {std::pair("o..", false), {"xo.", true}, {"xxo", true}}) {
        WaitForQuestion();
        EXPECT_EQ(Dots(), dots);
        EXPECT_EQ(Find("LensButton")->IsActive(), hasLens) << dots;
        Flow().SkipStep();
    }
    Advance(2);
    EXPECT_EQ(Dots(), "xxx");
    EXPECT_EQ(TextOf("CompleteText"), Localization().Translate("Complete/station"));

    // Pressing the settings must neither open a second popup nor replace the one that ends the
    // level.
    Press("SettingsButton");
    EXPECT_EQ(Popups().Popups().size(), 1u);
    EXPECT_TRUE(Popups().IsVisible<PopupComplete>());

    Press("NextLevelButton");
    FinishLoading();
    // Level numbers count from 0 and stages from 1: after level 2, which is stage 3, comes stage
    // 4.
    EXPECT_EQ(TextOf("StageText"), "Stage 4");
}

TEST_F(Screen, DotsAreRebuiltInACentredRowAndTheDividerFollowsTheLastOnesEntrance) {
    Open();
    const auto header = Find("Header")->Get<StageProgressionHandler>();
    header->CreateDots(5);
    int entrances = 0;
    header->ShowWithAnimation([&] { ++entrances; });
    Step();
    ASSERT_EQ(Dots(), "o....");
    for (int i = 0; i < 5; ++i) {
        // The row is centred on 0: five dots stand at -116, -58, 0, 58 and 116.
        EXPECT_EQ(Find("Dots")->Child(i).AnchoredPosition(), Vec2((i - 2) * 58, -132)) << i;
    }
    EXPECT_EQ(Find("DotBackground")->SizeDelta().x, 5 * 58);

    const SceneObject& divider = *Find("Divider");
    // The divider waits until the last dot is on its way: still flat at 0.35 s, growing by 0.45 s.
    // The callback comes between 0.85 s and 0.95 s, once, with the divider at full size.
    Advance(0.35);
    EXPECT_EQ(divider.LocalScale(), Vec3(0, 1, 1));
    Advance(0.1);
    EXPECT_GT(divider.LocalScale().x, 0);
    Advance(0.4);
    EXPECT_EQ(entrances, 0);
    Advance(0.1);
    EXPECT_EQ(entrances, 1);
    EXPECT_EQ(divider.LocalScale(), Vec3(1));
}

TEST_F(Screen, TheBackdropFollowsTheBannerAndAllowsForATallPhone) {
    Open();
    const auto strip = Find("BannerStrip");
    EXPECT_TRUE(strip->IsActive());
    EXPECT_EQ(strip->Size().y, 100);

    KivoFramework::HideBanner();
    EXPECT_FALSE(strip->IsActive());

    Device().screenSize = {1080, 2340};
    KivoFramework::ShowBanner();
    Advance(1);
    EXPECT_TRUE(strip->IsActive());
    // The same banner gets a strip of 170 on the tall phone instead of 100; the difference of 70
    // is for the screen's shape.
    EXPECT_EQ(strip->Size().y, 170);
}

} // namespace
} // namespace LookCloser
