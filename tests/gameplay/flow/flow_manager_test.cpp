/*
 * Plays real levels to check how taps are judged, when adverts may follow, and what happens when
 * pictures load late or not at all. Most tests open a level with Play, act through the player or
 * the solver, and then compare the cursor, whose last number counts the finds within a step, with
 * the misses and markers on screen. Settle lets a find run its course before the next tap, and
 * tests leave it out where taps during that time are the point. Advert tests first lift the pacing
 * limits, so that a single rule decides.
 */
#include "gameplay/play_run.h"

#include "engine/assets/asset_store.h"
#include "gameplay/effects/flowing_object.h"
#include "gameplay/screen/ui_handler.h"
#include "providers/adverts/full_screen_advert.h"
#include "template/services/levels/level_service.h"
#include "template/services/scene_service.h"

namespace LookCloser {
namespace {

using namespace engine;
using KivoGames::LevelSystem::LevelService;
using providers::FullScreenAdvert;

class Judging : public PlayRun {
protected:
    // Subscribes to the present Flow(), so the tests call it after Play.
    void CountMisses() {
        Flow().OnWrongClick.Add(&App(), [this] { ++misses; });
    }

    /// From now on, only the game decides whether an interstitial is shown.
    void AllowEveryInterstitial() {
        Settings().timeBeforeFirstInterstitial = 0;
        Settings().interstitialFrequency = 0;
        Settings().delayBetweenRewardedVideoAndInterstitial = 0;
    }

    bool AdvertFollows() {
        Advance(1.2);
        // Read before the lines below let the run go on. Waiting for adverts at the end means that
        // the next call is not decided by an advert that has yet to load.
        const bool isShown{FullScreenAdvert::Current()};
        solver.Settle();
        WaitForAdverts();
        return isShown;
    }

    int misses = 0;
};

TEST_F(Judging, AMissOrARepeatLeavesACrossForAMomentAndAFindInASearchStays) {
    Play(BAKERY, 1);
    CountMisses();
    const Vec2 eggs = NextAnswer();
    player.Tap(eggs);
    solver.Settle();

    player.Tap(Nowhere());
    player.Tap(eggs);
    // The repeated tap on the eggs is a miss as well, because they are already found.
    EXPECT_EQ(misses, 2);
    EXPECT_EQ(Cursor(), "0/1/1");
    // One marker of the find and two crosses. Two seconds later only the first is left, and it
    // must still stand on the eggs.
    EXPECT_EQ(MarkerCount(), 3U);
    Advance(2);
    ASSERT_EQ(MarkerCount(), 1U);
    EXPECT_THAT(drive::CentreOnScreen(Scenes().FindComponent<SubStepVisualizer>()->Object()), IsNear(eggs, 1));
}

TEST_F(Judging, OfTheAreasUnderATapTheFirstThatIsStillAskedForIsFound) {
    Play(BAKERY);
    CountMisses();
    const auto areaOf = [](const SubStepRef& subStep) { return Flow().CreateManualHitHintArea(subStep); };
    const auto tap = [this](const HitSubStepAreas& areas) {
        // Calls the handler directly, so that the test sets the areas and their order, whatever
        // lies at the tapped point.
        Flow().ControlHandler_OnCompositionClicked(NextAnswer(), areas, false, true);
        solver.Settle();
    };
    const SubStepRef question = Flow().CurrentLevelSubStep();
    const SubStepList later = LevelService::Instance()
                                  ->GetController<JsonLevelLoadController>()
                                  ->GetLevelAsset()
                                  ->levelSteps.at(1)
                                  .predefinedLevelSubSteps;
    // The first area belongs to the next step and is not asked for yet, so it is passed over and
    // the question behind it is found.
    tap({areaOf(later.at(0)), areaOf(question)});
    EXPECT_EQ(Cursor(), "0/1/0");

    tap({areaOf(later.at(1))});
    // The first of these was found by the tap before, so the second, later.at(3), is taken. The
    // third is also still asked for, but a tap finds only one.
    tap({areaOf(later.at(1)), areaOf(later.at(3)), areaOf(later.at(0))});
    EXPECT_THAT(Flow().levelSubstepsFound, testing::ElementsAre(later.at(1), later.at(3)));
    EXPECT_EQ(misses, 0);
}

TEST_F(Judging, SomeTapsAreNotJudgedAtAll) {
    Play(BAKERY, 1);
    CountMisses();
    player.Tap(OnScreen({-5.3f, 0}));
    // Drag and pinch both begin on a right answer, so judging either as a tap would move the
    // cursor.
    player.Drag(NextAnswer(), NextAnswer() + Vec2(60, 0), 0.2);
    player.Pinch(NextAnswer(), 0.5f);

    // Behind a popup, from its very first frame.
    Flow().ShowBeginningTutorial();
    player.Tap(Nowhere());
    solver.Settle();
    EXPECT_EQ(Cursor(), "0/1/0");

    // While a find is being shown.
    solver.Find();
    // No Settle after the find: were these taps judged, the first would bring the cursor to 0/1/2
    // and the second would count as a miss.
    player.Tap(NextAnswer());
    player.Tap(Nowhere());
    EXPECT_EQ(Cursor(), "0/1/1");
    EXPECT_EQ(misses, 0);
}

TEST_F(Judging, EveryFewMissesSinceTheLastFindMayBringAnAdvert) {
    AllowEveryInterstitial();
    Settings().CanShowInMultipleLevel = false;
    Settings().ShowAdOnWrongClick = true;
    Settings().ShowAdOnWrongClickCount = 2;
    Play(BAKERY, 1);
    WaitForAdverts();
    player.Tap(Nowhere());
    // The find clears the miss before it. Otherwise the first miss in the loop would be the second
    // in a row and bring an advert too early.
    solver.Find();
    EXPECT_FALSE(AdvertFollows());
    for (const bool isDue : {false, true, false, true}) {
        player.Tap(Nowhere());
        EXPECT_EQ(AdvertFollows(), isDue);
    }
}

TEST_F(Judging, AnAdvertMayFollowAStepAndWithinASearchOnlyIfTheSettingsSaySo) {
    AllowEveryInterstitial();
    Play(BAKERY, 1);
    WaitForAdverts();
    solver.Find();
    EXPECT_TRUE(AdvertFollows());
    Settings().CanShowInMultipleLevel = false;
    // The step has four finds. The first was made above with adverts allowed within a search, and
    // of the other three only the one that completes the step may bring an advert.
    for (const bool isLast : {false, false, true}) {
        solver.Find();
        EXPECT_EQ(AdvertFollows(), isLast);
    }
}

TEST_F(Judging, OnlyACompletedStepCountsAsAGamePlayedForTheAdvertsPacing) {
    AllowEveryInterstitial();
    Play(BAKERY);
    WaitForAdverts();
    // Step 0 is a single question, so this one find completes it and shows the interstitial from
    // which games are counted.
    solver.Find();
    ASSERT_TRUE(AdvertFollows());

    // While the cool-down of a reward holds, only a game played since the last interstitial lets one through.
    Settings().delayBetweenRewardedVideoAndInterstitial = 1000;
    Settings().maxGameCountForInterstitial = 1;
    // Had each find counted as a game, the first one would already reach the limit of 1 and let an
    // advert through.
    for (const bool isLast : {false, false, false, true}) {
        solver.Find();
        EXPECT_EQ(AdvertFollows(), isLast);
    }
}

TEST_F(Judging, ParticlesFlyToTheDotOfTheStepOnceItIsDone) {
    Play(PICNIC);
    const auto particles = [] { return Flow().Object().GetAllInChildren<FlowingObject>(Search::IncludeInactive); };
    for (const int dot : {0, 1}) {
        // Stops with one sub-step left: up to then no find may send out particles.
        while (Flow().SubStepsLeft().size() > 1) {
            solver.Find();
            Step(10);
            EXPECT_FALSE(Scenes().FindComponent<FlowingObject>());
        }
        solver.Find();
        // Flights are counted as they begin, since a burst takes the pieces of the last one from the pool first.
        std::vector<std::pair<Ref<FlowingObject>, bool>> wasFlying;
        int flights = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            for (const Ref<FlowingObject>& particle : particles()) {
                const bool isFlying = particle->Object().IsActive();
                auto known = std::ranges::find(wasFlying, particle, &std::pair<Ref<FlowingObject>, bool>::first);
                if (known == wasFlying.end()) {
                    // A new particle is entered as not flying, so one that is first seen in the
                    // air still counts as a flight. The insertion may move the list, hence the new
                    // iterator.
                    known = wasFlying.insert(known, {particle, false});
                }
                // Adds one only on the change from resting to flying, so a long flight counts once
                // and a reused particle counts again.
                flights += isFlying && !known->second;
                known->second = isFlying;
            }
        }
        EXPECT_THAT(flights, testing::AllOf(testing::Ge(30), testing::Lt(40))) << "dot " << dot;
        EXPECT_FALSE(Scenes().FindComponent<FlowingObject>());
        // Particles at rest in the pool keep their last position, which shows where the flight
        // ended.
        EXPECT_THAT(particles().front()->Object().Position(),
                    IsNear(UIHandler::Instance()->GetStageProgressionDotPosition(dot), 0.01f));
        solver.Settle();
        EXPECT_EQ(MarkerCount(), 0U);
    }
}

TEST_F(Judging, ALaterSearchKeepsTheZoomAndASingleQuestionResetsIt) {
    Play(PICNIC);
    Picture(0).SetLocalScale(2);
    // Follows the step of the game itself, so it gives as many answers as the first two steps
    // need, and checks the zoom before each one.
    for (int step = 0; step < 2; step = Data().currentLevelStep) {
        EXPECT_EQ(ZoomOf(0), 2);
        Answer(Flow().SubStepsLeft().front());
        solver.Settle();
    }
    EXPECT_EQ(ZoomOf(0), 1);
}

TEST_F(Judging, ASkipEndsAtASubStepThatHasNoArea) {
    Play(BAKERY, 1);
    for (const HitSubStepArea& hit : Pictures().GetAreasOf(Flow().SubStepsLeft().at(2))) {
        // Takes the third sub-step out of the pictures, so that the skip can find the first two
        // but has nowhere to tap for this one.
        std::erase(hit.compositionActor->hintAreas, hit.hintArea);
    }
    Flow().SkipStep();
    Advance(2);
    // The skip must stop there and hand the game back as active, not wait for an area that will
    // never come.
    EXPECT_EQ(Cursor(), "0/1/2");
    EXPECT_EQ(Flow().GameFlowState(), GameFlowState::Active);
}

using Loading = PlayRun;

TEST_F(Loading, PicturesThatArriveAfterTheStartTakeTheLensAndTheUnlock) {
    Open(VET, 2);
    Scenes().OnSceneLoaded.Add(&App(), [] {
        // Play is pressed while the pictures are still missing, which is the order of events that
        // this test is about.
        EXPECT_FALSE(Pictures().AreCompositionsValid());
        UIHandler::Instance()->OnPlayButtonClick();
    });
    KivoGames::SceneService::Instance()->LoadGameSceneWithoutAds();
    ASSERT_TRUE(StepUntil([] { return Scenes().FindComponent<UncoverTool>() && Pictures().AreCompositionsValid(); }));
    solver.Settle();

    // Picture 1 did not exist when the game began, so its layers and its zoom show that it was set
    // up on arrival.
    EXPECT_EQ(LayersOf(1), "Default XRay");
    player.Pinch(OnScreen({-3, -5}), 2);
    EXPECT_GT(ZoomOf(1), 1.9f);
    solver.Find();
}

TEST_F(Loading, APictureThatFailsIsNamedAndNoneCountsAsLoaded) {
    // Defined before the level opens. Text where a number belongs makes this one picture fail to
    // load.
    Assets().Define("levels/vet/waiting_room", R"({"components": {"Composition": {"maxZoomAmount": "much"}}})");
    Open(VET);
    ExpectFault("The picture \"levels/vet/waiting_room\" could not be loaded");
    // The failure of one picture must leave the list empty, not partly filled.
    EXPECT_TRUE(Pictures().GetCompositions().empty());
}

} // namespace
} // namespace LookCloser
