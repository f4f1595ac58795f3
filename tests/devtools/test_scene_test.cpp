/*
 * Plays the running game by script, swaps its scenes for a test scene, and checks that nothing the
 * test scene does leaks back into play. Progress is read as a pair of level and step before the
 * swap and compared after it, or after a second launch. Each popup is entered and left through one
 * helper, which counts the menus on both sides of the visit. The last test asks for the test scene
 * at awkward moments, such as in the middle of a reload.
 */
#include "developer_run.h"
#include "devtools/options/kivo_framework_debug_options.h"
#include "devtools/test_scene/service_popups.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/gdpr/popup_gdpr.h"
#include "framework/kivo_framework.h"
#include "template/save/data_service.h"
#include "template/services/levels/level_service.h"
#include "template/services/scene_service.h"

namespace {

using namespace engine;
using namespace KivoGames;
using Framework::KivoFramework;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class TestScene : public DeveloperRun {
protected:
    /// Goes from the menu to a test popup and back, and checks that each stands alone.
    void Visit(const std::string& button, FunctionRef<void()> use) {
        // Every failure reported inside the visit, those of the callback included, names the
        // button that led there.
        SCOPED_TRACE(button);
        Run("tap " + button + "\n wait 0.5");
        EXPECT_EQ(MenuCount(), 0);
        use();
        Run("tap TestClose\n wait 0.5");
        EXPECT_EQ(MenuCount(), 1);
        EXPECT_FALSE(Scenes().FindComponent<PopupTestItem>());
    }
    // The script presses the consent controls in order. It serves both the popup that opens within
    // a visit and the one that the menu opens directly.
    void GiveConsent() { Run("tap ConsentAge\n tap ConsentAgree\n tap ConsentOk\n wait 0.5"); }

    // Counting tells a menu that has gone (0) from one that is back (1), and would also show a
    // second copy, which a plain search could not.
    static std::size_t MenuCount() { return Scenes().FindComponents<PopupTests>().size(); }
    /// What the script adds to an analytics service's journal.
    std::string SentTo(const std::string& service, const std::string& script) {
        const std::string path = App().DataPath("analytics/" + service + ".jsonl");
        // The journal must already be readable here. Its old length is where the new text begins,
        // which holds as long as the script only appends to it.
        const std::size_t before = Files().Read(path).value().size();
        Run(script);
        return Files().Read(path).value().substr(before);
    }
    /// The level and the step in it.
    static std::pair<int, int> Progress() {
        return {LevelSystem::LevelService::Instance()->currentLevelNumber,
                Scenes().FindComponent<DataSystem::DataService>()->currentLevelStep};
    }
};

TEST_F(TestScene, ADeveloperUsesEveryPopupAndPlaysOn) {
    Launch();
    Run("solve 1\n find\n settle");
    const auto progress = Progress();
    // A step other than 0 is needed for the later comparison: with (1, 0), a lost step could not
    // be seen.
    ASSERT_EQ(progress, std::pair(1, 1));

    Use({"LoadTestScene"});
    // The match is exact, so the game's own scenes must have gone, not merely been covered.
    ASSERT_THAT(OpenScenes(), ElementsAre("KivoTestScene"));
    EXPECT_FALSE(Scenes().FindNamed("BannerAdvert"));

    Visit("ShowAdsPopup", [&] {
        // These taps only start the loads. The wait of one second is longer than the load time of
        // about 0.3 that the captions then show.
        Run("tap Banner\n tap Interstitial\n tap Rewarded\n wait 1");
        EXPECT_TRUE(Scenes().FindNamed("BannerAdvert"));
        for (const std::string format : {"Interstitial", "Rewarded"}) {
            EXPECT_THAT(TextOf(format), StartsWith("LOAD TIME: 0.3"));
            // This is the second tap on the button: the first one loaded the advert and this one
            // shows it.
            Run("tap " + format + "\n wait 31");
            EXPECT_TRUE(Scenes().FindNamed(format + "Advert"));
            Run("tap AdvertClose\n wait 1");
        }
    });
    EXPECT_FALSE(Scenes().FindNamed("BannerAdvert"));

    Visit("ShowAnalyticsPopup", [&] {
        EXPECT_THAT(SentTo("attribution", "tap TestAttribution"), StartsWith(R"({"event":"event")"));
        EXPECT_THAT(SentTo("cloud", "tap TestCloudAnalytics"), HasSubstr("test_cloud_event"));
        Run("tap TestKivoAnalytics");
        EXPECT_THAT(TextOf("Readout"), testing::ContainsRegex("test_event.*testfloat.*testint.*teststring.*TestInt"));
    });
    Visit("ShowMiscPopup", [&] {
        for (const std::string status : {"Start", "Fail", "Complete"}) {
            // The outcome has to come before the three ids in what the tap adds to the journal.
            EXPECT_THAT(SentTo("cloud", "tap TestGame" + status),
                        testing::ContainsRegex(status + ".*LevelId.*MiniGameId.*stepId"));
        }
    });
    Visit("ShowRemotePopup", [&] {
        Run("tap Fetch\n wait 1");
        // The line breaks on both sides pin the whole line, so a value of 30 would not pass for 3.
        EXPECT_THAT(TextOf("Readout"), HasSubstr("\nFreeHintCount: 3\n"));
    });
    Visit("ShowNotificationPopup", [&] {
        // The handler writes here by reference. Being declared before the listener, this string is
        // destroyed after it.
        std::string heard;
        Owner listener;
        Framework::KivoLog::OnLog().Add(&listener, [&](auto, std::string_view line) { heard += line; });
        Run("tap ScheduleNow");
        EXPECT_THAT(heard, StartsWith("Scheduled a notification"));
        EXPECT_THAT(TextOf("Note"), StartsWith("Expect a notification"));
    });
    Visit("ShowGDPRTestPopup", [&] {
        GiveConsent();
        EXPECT_FALSE(Scenes().FindComponent<PopupGDPR>());
        // Consent closes only the consent popup. The test popup is still open, so the menu returns
        // when the visit taps TestClose.
        EXPECT_EQ(MenuCount(), 0);
    });
    // Here consent alone brings the menu back, with no TestClose. The second round shows that the
    // popup opens again after it has been answered.
    for (int round = 0; round < 2; ++round) {
        Run("tap ShowGDPRPopup\n wait 0.5");
        EXPECT_EQ(MenuCount(), 0);
        GiveConsent();
        EXPECT_EQ(MenuCount(), 1);
    }
    Run("tap ShowRating\n wait 1\n tap RatingLater\n wait 1");
    // The key is set first because its absence proves something only if it was there before the
    // tap.
    Preferences().SetInt("Any", 1);
    Run("tap ClearPreferences");
    EXPECT_FALSE(Preferences().Has("Any"));

    Use({"UnloadTestScene"});
    Run("settle");
    // This also shows that clearing the preferences left the level and step alone.
    EXPECT_EQ(Progress(), progress);
    // From (1, 1) each solved level adds one to the number and puts the step back to 0: (2, 0),
    // then (3, 0).
    for (const int level : {2, 3}) {
        Run("solve 1");
        EXPECT_EQ(Progress(), std::pair(level, 0));
        EXPECT_THAT(OpenScenes(), ElementsAre("Main", "Game"));
    }
    EXPECT_TRUE(KivoFramework::HasRewardedVideo());
    EXPECT_TRUE(Scenes().FindNamed("BannerAdvert"));
}

TEST_F(TestScene, ProgressOutlastsARunThatEndsInIt) {
    Launch();
    Run("solve 1\n find\n settle");
    Use({"LoadTestScene"});
    // The run ends with the test scene still open, so what the next launch finds must have been
    // kept before or during that exit.
    session->Quit();

    Launch();
    Run("settle");
    EXPECT_EQ(Progress(), std::pair(1, 1));
}

TEST_F(TestScene, ItCanBeAskedForAtAnyMomentAndAnyNumberOfTimes) {
    Launch();
    KivoFrameworkDebugOptions& options = KivoFramework::DebugOptions();
    // No test scene is open at this point, so the unload has nothing to undo and must not upset
    // the load after it.
    options.UnloadTestScene();
    options.LoadTestScene();
    // Loading the test scene must not start the framework a second time.
    EXPECT_EQ(TimesLogged("starting up"), 1);

    // In every frame of a reload's unloading and loading.
    Run("settle");
    for (int frames = 0; frames < 6; ++frames) {
        SceneService::Instance()->CleanAndReload();
        ASSERT_TRUE(session->player.WaitUntil([] { return Scenes().IsBusy(); }, 5));
        // The count starts once the scenes are busy: in round 3 the request lands three frames
        // into the reload.
        session->player.Wait(frames * drive::Player::FRAME_SECONDS);
        options.LoadTestScene();
        Run("wait 0.3");
        options.LoadTestScene();
        // A fatal check, because each round starts from the scenes that the one before left
        // behind.
        ASSERT_THAT(OpenScenes(), ElementsAre("KivoTestScene")) << frames;

        options.UnloadTestScene();
        // The second unload follows at once, and must neither cancel the first nor bring the
        // game's scenes in twice.
        options.UnloadTestScene();
        Run("settle");
        ASSERT_THAT(OpenScenes(), ElementsAre("Main", "Game")) << frames;
    }
}

} // namespace
