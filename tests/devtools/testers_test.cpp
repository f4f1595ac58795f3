/*
 * Opens the test scene over a fake advert network and fake remote values, then presses its buttons
 * as a finger would. The test plays the provider's part: it fires the load, failure and close
 * events itself and reads back the requests that the testers made. Time moves only when a test
 * advances it, so captions can be compared to the last digit. Much of the checking is about what
 * remains after a load ends or a popup closes: listeners, banners and late results.
 */
#include "devtools/devtools_types.h"
#include "devtools/options/kivo_framework_debug_options.h"
#include "devtools/test_scene/kivo_test_scene_installer.h"
#include "devtools/test_scene/popup_ads_test.h"
#include "devtools/test_scene/service_popups.h"
#include "engine/assets/asset_store.h"
#include "framework/installers.h"
#include "framework_support/fake_ad_network.h"
#include "framework_support/fake_remote_values.h"
#include "framework_support/framework_run.h"
#include "support/touches.h"

namespace {

using namespace engine;
using namespace KivoGames::Framework;
using providers::AdFormat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps just the latest text, since each copy replaces the one before.
struct NotingClipboard final : Clipboard {
    void SetText(const std::string& copied) override { text = copied; }

    std::string text;
};

/// The test scene over services that the test speaks for.
class Testers : public support::FrameworkRun {
protected:
    Testers() { options.clipboard = &clipboard; }

    // The scene's component types are registered once the base launch is done and before Open
    // starts the framework on that scene.
    void OnLaunched() override {
        FrameworkRun::OnLaunched();
        devtools::RegisterDevToolsTypes(Types());
    }
    // The fakes are shared with the test, so events that it fires on them reach the testers, and
    // calls that the testers make can be read here. Other providers stay as they were given.
    void ReplaceProviders(providers::Providers& local) override {
        local.adverts = adverts;
        local.remoteValues = remote;
    }

    // Leaves the popup open with an empty call list: requests made while the framework started are
    // taken and dropped, so a test sees only what its own presses cause. Settings that the start
    // depends on have to be changed before this call.
    void Open(std::string_view menuButton) {
        Settings().IsGDPREnabled = false;
        StartFramework("KivoTestScene");
        Press(Scenes().FindNamed(menuButton));
        Advance(0.5);
        adverts->TakeCalls();
    }
    static void Press(Ref<SceneObject> button) { support::Tap(button); }
    // The network is the position of its row, counted from 0, and the format is the name of a
    // button within that row.
    static Ref<SceneObject> ButtonOf(std::size_t network, std::string_view format) {
        return Scenes().FindNamed("Networks")->Child(network).Find(format);
    }
    /// The caption, and whether it can be pressed.
    static std::pair<std::string, bool> StateOf(Ref<SceneObject> button) {
        return {button->GetInChildren<Label>()->text, button->Get<Button>()->isInteractable};
    }

    NotingClipboard clipboard;
    std::shared_ptr<support::FakeAdNetwork> adverts = std::make_shared<support::FakeAdNetwork>();
    std::shared_ptr<support::FakeRemoteValues> remote = std::make_shared<support::FakeRemoteValues>();
};

TEST_F(Testers, AFullScreenTesterLoadsFailsRetriesAndShows) {
    Open("ShowAdsPopup");
    // Both formats go through the same steps. The pointer picks the fake's events that belong to
    // the format, so a tester listening to the wrong set would stay at Loading.
    for (const auto& [format, unit, events] : {std::tuple<std::string, std::string, providers::FullScreenEvents*>{
                                                   "Interstitial", "sample-ios-a-interstitial", &adverts->interstitial},
                                               {"Rewarded", "sample-ios-a-rewarded", &adverts->rewarded}}) {
        SCOPED_TRACE(format);
        const Ref<SceneObject> button = ButtonOf(0, format);
        // Taken before the press as the baseline: a finished load, failed or not, has to bring the
        // total back to this number.
        const std::size_t listeners = EventBase::TotalListeners();
        Press(button);
        // Events for some other unit must pass by without effect, so the button still waits and
        // cannot be pressed.
        events->OnFailed("another unit", "No fill");
        events->OnLoaded("another unit");
        EXPECT_EQ(StateOf(button), std::pair(std::string("Loading"), false));

        // Failure of its own unit ends the wait: the caption returns to the format's name and the
        // button can be pressed again.
        events->OnFailed(unit, "No fill");
        EXPECT_EQ(StateOf(button), std::pair(format, true));
        EXPECT_TRUE(FrameworkLogged("video failed\nNo fill"));
        EXPECT_EQ(EventBase::TotalListeners(), listeners);
        // Twenty seconds go by, and the list still holds the single request from the press.
        Advance(20);
        EXPECT_THAT(adverts->TakeCalls(), ElementsAre("Request" + format + " " + unit)) << "it never retries by itself";

        Press(button);
        // One tick of 1.23456 seconds lies between press and load, and the caption gives exactly
        // that, to five places.
        App().Tick(1.23456);
        events->OnLoaded(unit);
        EXPECT_EQ(StateOf(button), std::pair(std::string("LOAD TIME: 1.23456"), true));
        // The colour tells the stages apart: {0, 0, 1, 1} for loaded, {0, 1, 0, 1} once the advert
        // has been shown.
        EXPECT_EQ(button->Get<Image>()->color, (Color{0, 0, 1, 1}));
        EXPECT_EQ(EventBase::TotalListeners(), listeners);

        adverts->TakeCalls();
        Press(button);
        EXPECT_EQ(button->Get<Image>()->color, (Color{0, 1, 0, 1}));
        events->OnClosed(unit);
        // After the close, the advert is used up, so this press asks for a new one. That is why
        // the calls read Show and then Request.
        Press(button);
        EXPECT_THAT(adverts->TakeCalls(), ElementsAre("Show" + format + " " + unit, "Request" + format + " " + unit));
    }
}

TEST_F(Testers, ABannerReplacesTheLastAndGoesWithItsPopup) {
    Open("ShowAdsPopup");
    EXPECT_THAT(adverts->adapters, ElementsAre(testing::Key(AdFormat::Rewarded), testing::Key(AdFormat::Interstitial),
                                               testing::Key(AdFormat::Banner)));
    Press(ButtonOf(2, "Banner"));
    EXPECT_THAT(adverts->TakeCalls(), IsEmpty()) << "that network has no banner unit";

    Press(ButtonOf(0, "Banner"));
    // Only one banner lives at a time: the old one is destroyed before the new one is requested,
    // and the expected order below holds that.
    Press(ButtonOf(1, "Banner"));
    EXPECT_THAT(adverts->TakeCalls(),
                ElementsAre("RequestBanner sample-ios-a-banner", "DestroyBanner sample-ios-a-banner",
                            "RequestBanner sample-ios-b-banner"));
    EXPECT_EQ(StateOf(ButtonOf(0, "Banner")), std::pair(std::string("Banner"), true)) << "its load will never come";

    // Half a second before the first load gives 0.50000. The second load, 30 seconds later, would
    // give 30.50000 if it were timed as well.
    Advance(0.5);
    adverts->banner.OnLoaded("sample-ios-b-banner", 50);
    Advance(30);
    adverts->banner.OnLoaded("sample-ios-b-banner", 50);
    EXPECT_EQ(StateOf(ButtonOf(1, "Banner")).first, "LOAD TIME: 0.50000") << "a refresh is not timed";

    // Two loads are left unanswered so that their testers still listen when the popup closes.
    // Their requests are then dropped, which leaves the banner's end as the only call expected.
    Press(ButtonOf(0, "Interstitial"));
    Press(ButtonOf(0, "Rewarded"));
    adverts->TakeCalls();
    Press(Scenes().FindNamed("TestClose"));
    EXPECT_THAT(adverts->TakeCalls(), ElementsAre("DestroyBanner sample-ios-b-banner"));
    // Closing must detach the testers from the load and failure events of all three formats,
    // including the two loads still in flight.
    for (const EventBase* event : std::initializer_list<const EventBase*>{
             &adverts->banner.OnLoaded, &adverts->banner.OnFailed, &adverts->interstitial.OnLoaded,
             &adverts->interstitial.OnFailed, &adverts->rewarded.OnLoaded, &adverts->rewarded.OnFailed}) {
        EXPECT_FALSE(event->HasListeners());
    }
}

TEST_F(Testers, RowsOfOneNetworkNameShareItsTesters) {
    // Gives the second row the first row's network name but a unit of its own, and no banner. It
    // has to be in place before the popup is opened.
    Assets().Define("settings/test_ad_units/network_b", R"({"type": "TestAdUnits", "networkName": "Network A",
        "adUnit": {"InterstitialAdUnit": {"iOS": "sample-ios-b-interstitial"}}})");
    Open("ShowAdsPopup");
    // This row names no banner unit, so its button is disabled although the first row of the same
    // name has one.
    EXPECT_FALSE(ButtonOf(1, "Banner")->Get<Button>()->isInteractable);

    // The press in the second row requests the first row's unit and moves the first row's button.
    // The second row's own unit is never requested, and its button keeps its plain caption.
    Press(ButtonOf(1, "Interstitial"));
    EXPECT_THAT(adverts->TakeCalls(), ElementsAre("RequestInterstitial sample-ios-a-interstitial"));
    EXPECT_EQ(StateOf(ButtonOf(0, "Interstitial")), std::pair(std::string("Loading"), false));
    adverts->interstitial.OnLoaded("sample-ios-a-interstitial");
    EXPECT_THAT(StateOf(ButtonOf(0, "Interstitial")).first, testing::StartsWith("LOAD TIME: "));
    EXPECT_EQ(StateOf(ButtonOf(1, "Interstitial")), std::pair(std::string("Interstitial"), true));
}

TEST_F(Testers, EveryFetchListsTheValuesAndOneInFlightDiesWithItsPopup) {
    Open("ShowRemotePopup");
    // Past the tester's own time-out, which counts as a completion.
    Advance(4);
    // Half a second is long enough to see the waiting text straight after the press, and short
    // enough to finish within the one second advanced below.
    remote->fetchSeconds = 0.5f;
    const Ref<Label> list = Scenes().FindNamed("Lines")->Get<Label>();
    // Two different values, so the second round cannot pass on text left over from the first.
    for (const std::string hints : {"8", "9"}) {
        remote->values["FreeHintCount"] = hints;
        Press(Scenes().FindNamed("Fetch"));
        EXPECT_EQ(list->text, "Fetching...");
        Advance(1);
        EXPECT_THAT(list->text, testing::StartsWith("Remote Config Settings: \ntimeBeforeFirstInterstitial: "));
        EXPECT_THAT(list->text, HasSubstr("\nFreeHintCount: " + hints + "\n"));
    }
    // This fetch would deliver 10 after half a second, but the popup closes first. A second later
    // the setting is still 9, from the last fetch that finished.
    remote->values["FreeHintCount"] = "10";
    Press(Scenes().FindNamed("Fetch"));
    Press(Scenes().FindNamed("TestClose"));
    Advance(1);
    EXPECT_EQ(KivoFramework::Settings().FreeHintCount, 9);
}

TEST_F(Testers, TheInstallerSharesARunningFrameworksServicesOrElseMakesThoseThatAreMissing) {
    const auto install = [](Container& container) {
        KivoTestSceneInstaller().InstallBindings(container);
        return container.Resolve<Config::KivoRemoteConfig>();
    };
    // No framework has been started yet. The container holds only what the rating installer binds,
    // and the scene's installer has to add the rest, the remote configuration among it.
    const auto partial = std::make_shared<Container>();
    Installers::RatingInstaller(*partial);
    EXPECT_TRUE(install(*partial));
    EXPECT_TRUE(partial->Has<SignalBus>());

    Settings().IsGDPREnabled = false;
    StartFramework();
    // With a framework running, even an empty container must yield the very same service object,
    // not a second one.
    EXPECT_EQ(install(*std::make_shared<Container>()), KivoFrameworkHandler::Instance().RemoteService);
}

TEST_F(Testers, TheInstanceIdReachesTheClipboard) {
    KivoFramework::DebugOptions().CopyInstanceId();
    // The token is not expected on the clipboard at once, so a little time passes before the
    // check.
    Advance(0.1);
    EXPECT_EQ(clipboard.text, "instance-token");
}

} // namespace
