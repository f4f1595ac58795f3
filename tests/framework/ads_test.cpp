/*
 * Runs the framework's adverts against a fake network that records calls and reports events when a
 * test raises them. The facade receives a wish, the framework checks settings, pacing and loading,
 * calls the network, and answers the caller when the network reports an end or a timeout passes.
 * TakeCalls empties the record, so a test uses it to forget the preparations and then expects
 * exactly what came after. Time is advanced by hand, which makes retries, timeouts and staggered
 * requests measurable.
 */
#include "engine/storage/preferences.h"
#include "framework/ads/ad_service.h"
#include "framework/kivo_framework_handler.h"
#include "framework_support/fake_ad_network.h"
#include "framework_support/framework_run.h"

namespace {

using namespace engine;
using namespace KivoGames::Framework;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// The framework on an advert service that does what the test says. Its ad units are "b", "i" and "r".
class Adverts : public support::FrameworkRun {
protected:
    void ReplaceProviders(providers::Providers& local) override {
        local.adverts = sdk = std::make_shared<support::FakeAdNetwork>();
    }
    void OnLaunched() override {
        FrameworkRun::OnLaunched();
        Settings().AdUnitDetails = {{"b"}, {"i"}, {"r"}};
        Settings().timeBeforeFirstInterstitial = 0;
    }

    void StartSdk() {
        OpenLoadingScene();
        ASSERT_TRUE(StepUntil([&] { return sdk->configuration.has_value(); }));
        sdk->OnStarted("i");
        Step();
    }
    void StartAndLoad() {
        StartSdk();
        // The requests are staggered, the last one about four seconds after the start, so five
        // seconds let all three go out before the loads are reported.
        Advance(5);
        sdk->isInterstitialReady = true;
        sdk->interstitial.OnLoaded("i");
        sdk->rewarded.OnLoaded("r");
        sdk->TakeCalls();
    }

    void AskForInterstitial() {
        KivoFramework::ShowInterstitial("here", &App(), [this] { ++completions; });
    }
    void AskForReward() {
        KivoFramework::ShowRewardedVideo("there", &App(), [this](bool rewarded) { rewards.push_back(rewarded); });
    }
    /// Whole seconds until the next call to the service.
    long SecondsUntilACall() {
        const double start = Time().Now();
        // The poll empties the record, so the call that ends the wait cannot be checked
        // afterwards. Rounding absorbs the odd frame.
        EXPECT_TRUE(StepUntil([&] { return !sdk->TakeCalls().empty(); }, 20));
        return std::lround(Time().Now() - start);
    }

    std::shared_ptr<support::FakeAdNetwork> sdk;
    int completions = 0;
    std::vector<bool> rewards;
};

TEST_F(Adverts, TheServiceIsConfiguredFromTheSettingsAndAskedInTurn) {
    Settings().NetworkCAppId = {"c-ios", "c-android"};
    Settings().NetworkCAppKey = "";
    StartSdk();
    EXPECT_EQ(sdk->configuration->adUnit, "i");
    EXPECT_THAT(sdk->configuration->networks.at(2).configuration, ElementsAre(Pair("appId", "c-ios")));
    EXPECT_THAT(sdk->adapters, SizeIs(3));

    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("GrantConsent", "RequestBanner b"));
    // The banner goes first, the interstitial follows within 1.1 seconds, and the rewarded advert
    // comes between 3.9 and 4.1.
    Advance(1.1);
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("RequestInterstitial i"));
    Advance(2.8);
    EXPECT_THAT(sdk->TakeCalls(), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("RequestRewarded r"));
}

TEST_F(Adverts, WithoutTheConsentStepEarlyWishesAreKeptForTheStart) {
    Settings().IsGDPREnabled = false;
    Settings().AdUnitDetails.InterstitialAdUnit = {};
    sdk->wantsConsent = true;
    sdk->consentLawApplies = true;
    StartFramework();
    KivoFramework::HideBanner();
    EXPECT_THAT(sdk->TakeCalls(), IsEmpty());
    sdk->OnStarted("r");
    // Without an interstitial unit its second of waiting drops out: the rewarded request is there
    // after 3.1 instead of about 4 seconds. The early HideBanner keeps the banner request from
    // being made.
    Advance(3.1);
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("GrantConsent", "RequestRewarded r"));
}

TEST_F(Adverts, ARequestThatShowsNothingIsAnsweredAtOnce) {
    // Log and count are cleared first, so each refusal is judged by itself. The obstacles below
    // pile up, and the reason named is the newest one: disabled adverts come before a missing
    // unit, that before the display conditions, and those before a missing load.
    const auto expectRefusal = [&](std::string_view reason) {
        frameworkLog.clear();
        completions = 0;
        AskForInterstitial();
        EXPECT_EQ(completions, 1) << reason;
        EXPECT_TRUE(FrameworkLogged(reason)) << reason;
    };
    StartSdk();
    Advance(5);
    expectRefusal("Interstitial ad is not loaded yet.");
    AskForReward();
    Settings().timeBeforeFirstInterstitial = 100;
    expectRefusal("Interstitial ad display conditions are not met.");
    KivoFramework::DestroyAds();
    expectRefusal("No registered interstitial ad unit.");
    Settings().isAdsEnabled = false;
    expectRefusal("Ads are disabled");
    AskForReward();
    KivoFramework::SetRewardedSkipped(true);
    AskForReward();
    KivoFramework::ShowRewardedVideo("there", &App(), nullptr);

    EXPECT_THAT(rewards, ElementsAre(false, false, true));
    EXPECT_EQ(KivoFramework::GetSecondsSinceLastAd(), std::numeric_limits<int>::max());
    EXPECT_EQ(Preferences().GetInt("RatingService.CheckCount"), 4);
}

TEST_F(Adverts, WithAdvertsOffOnlyTheAdvertsThatThePlayerAsksForStillShow) {
    StartAndLoad();
    KivoFramework::HideBanner();
    Settings().isAdsEnabled = false;
    sdk->TakeCalls();

    KivoFramework::ShowBanner();
    AskForInterstitial();
    AskForReward();
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("ShowRewarded r"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Adverts, AConfirmedInterstitialCompletesWhenItClosesAndRestartsTheInterval) {
    StartAndLoad();
    // The caller hears of the end only once the pacing has counted the interstitial, so it cannot chain another.
    bool isChainRefused = false;
    KivoFramework::ShowInterstitial("here", &App(), [&] {
        frameworkLog.clear();
        AskForInterstitial();
        isChainRefused = FrameworkLogged("Interstitial ad display conditions are not met.");
    });
    sdk->interstitial.OnShown("i");
    sdk->interstitial.OnClosed("another unit");
    // This is beyond the five seconds after which an unconfirmed show is given up. OnShown has
    // confirmed this one, and the close of another unit does not count.
    Advance(6.5);
    EXPECT_EQ(completions, 0);

    sdk->interstitial.OnClosed("i");
    EXPECT_TRUE(isChainRefused);
    // The outer callback does not count itself. This 1 comes from the refused request inside it,
    // which is answered at once.
    EXPECT_EQ(completions, 1);
    // 6.5 seconds have passed since the show and none since the close, so the count runs from the
    // show and drops the fraction.
    EXPECT_EQ(KivoFramework::GetSecondsSinceLastAd(), 6);
    EXPECT_EQ(CloudEvents("interstitial_shown").at(0).params["placement"], "here");
    AskForInterstitial();
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("ShowInterstitial i", "RequestInterstitial i"));
    // Forcing ignores the interval that has just refused the normal request, and a null callback
    // is allowed.
    KivoFramework::ForceToShowInterstitial(&App(), nullptr);
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("ShowInterstitial i"));
}

TEST_F(Adverts, AnUnconfirmedInterstitialCompletesOnceAfterFiveSeconds) {
    StartAndLoad();
    AskForInterstitial();
    // Drops the show itself, so that the next call is the request made when the timeout strikes.
    sdk->TakeCalls();
    EXPECT_EQ(SecondsUntilACall(), 5);
    EXPECT_TRUE(FrameworkLogged("InterstitialAd - Mediation: AdNetwork - AdUnit: i - Interstitial show timeout: True"));
    sdk->interstitial.OnClosed("i");
    EXPECT_EQ(completions, 1);
}

TEST_F(Adverts, OnlyARewardGivesTrueAndEveryShowIsAnsweredOnce) {
    std::vector<bool> availability;
    // Subscribed before loading, because the first true comes from there. Each of the three plays
    // then adds a false and a true, 1 + 3 * 2 = 7 in all.
    KivoFramework::OnRewardedAvailabilityChanged().Add(&App(),
                                                       [&](bool isLoaded) { availability.push_back(isLoaded); });
    StartAndLoad();
    const auto play = [&](FunctionRef<void()> ending) {
        AskForReward();
        sdk->rewarded.OnShown("r");
        ending();
        sdk->rewarded.OnClosed("r");
        EXPECT_THAT(sdk->TakeCalls(), ElementsAre("ShowRewarded r", "RequestRewarded r"));
        sdk->rewarded.OnLoaded("r");
    };
    play([&] { sdk->rewarded.OnReceivedReward("r", "coin", 1); });
    play([] {});
    play([&] { sdk->rewarded.OnFailedToPlay("r", "no codec"); });

    EXPECT_THAT(rewards, ElementsAre(true, false, false));
    EXPECT_THAT(availability, ElementsAre(true, false, true, false, true, false, true));
    EXPECT_THAT(CloudEvents("rewarded_trigger"), SizeIs(3));
    // All three shows report OnShown, but the event and the kept count stand for the one that
    // earned a reward.
    EXPECT_THAT(CloudEvents("rewarded_shown"), SizeIs(1));
    EXPECT_EQ(Preferences().GetInt("Framework.Analytics.RewardedCountKey"), 1);
}

TEST_F(Adverts, CountsKeptInThePreferencesStopAtTheirLimit) {
    StartAndLoad();
    const std::string keys[] = {"Framework.Analytics.RewardedCountKey", "Framework.Analytics.InterstitialCountKey",
                                "RatingService.CheckCount"};
    for (const std::string& key : keys) {
        // One more than this would overflow an int, so the counters must stay where they are.
        Preferences().SetInt(key, std::numeric_limits<int>::max());
    }
    AskForReward();
    sdk->rewarded.OnShown("r");
    sdk->rewarded.OnReceivedReward("r", "coin", 1);
    sdk->rewarded.OnClosed("r");
    Advance(31);
    AskForInterstitial();
    sdk->interstitial.OnShown("i");
    sdk->interstitial.OnClosed("i");
    ASSERT_THAT(rewards, ElementsAre(true));
    ASSERT_EQ(completions, 1);
    for (const std::string& key : keys) {
        EXPECT_EQ(Preferences().GetInt(key), std::numeric_limits<int>::max()) << key;
    }
}

TEST_F(Adverts, AnExpiredRewardedAdvertIsFetchedAgain) {
    StartAndLoad();
    sdk->rewarded.OnExpired("r");
    EXPECT_FALSE(KivoFramework::HasRewardedVideo());
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("RequestRewarded r"));
}

TEST_F(Adverts, FailedLoadsBackOffUntilOneSucceeds) {
    StartAndLoad();
    // The first retry comes at once, the next after 1 second, then the wait doubles up to 16 and
    // stays there.
    for (const long delay : {0, 1, 2, 4, 8, 16, 16}) {
        sdk->interstitial.OnFailed("i", "no fill");
        if (delay > 0) {
            // A failure during the wait must neither restart nor lengthen it. With a delay of 0
            // the retry has already gone out, and a second failure would count as the next one.
            sdk->interstitial.OnFailed("i", "while a retry is pending");
        }
        EXPECT_EQ(SecondsUntilACall(), delay);
    }
    sdk->interstitial.OnFailed("i", "no fill");
    sdk->interstitial.OnLoaded("i");
    // Longer than the pending 16 seconds: the load has to cancel that retry, and it also resets
    // the wait to 0.
    Advance(17);
    EXPECT_THAT(sdk->TakeCalls(), IsEmpty());
    sdk->interstitial.OnFailed("i", "no fill");
    EXPECT_EQ(SecondsUntilACall(), 0);
}

TEST_F(Adverts, TheFacadeFollowsTheBannerAndAHiddenOneStaysAway) {
    StartAndLoad();
    std::vector<float> heights;
    KivoFramework::OnBannerLoaded().Add(&App(), [&] { heights.push_back(KivoFramework::BannerHeight()); });
    KivoFramework::OnBannerFailed().Add(&App(), [&] { heights.push_back(0); });

    sdk->banner.OnLoaded("b", 150);
    EXPECT_TRUE(KivoFramework::IsBannerLoaded());
    KivoFramework::ShowBanner();
    sdk->banner.OnFailed("b", "retried at once");
    sdk->banner.OnFailed("b", "retried in a second");
    EXPECT_FALSE(KivoFramework::IsBannerLoaded());
    KivoFramework::HideBanner();
    Advance(20);

    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("RequestBanner b", "DestroyBanner b"));
    // The load gives 150 and the two failures a 0 each; the third 0 comes without a failure
    // reported by the network.
    EXPECT_THAT(heights, ElementsAre(150, 0, 0, 0));
    EXPECT_EQ(KivoFramework::BannerHeight(), 150);
}

TEST_F(Adverts, DestroyedAdvertsAndCallersHearNothingMore) {
    StartAndLoad();
    {
        // The owner is gone when the block ends, so its callback must not run although the video
        // is still closed as usual.
        const Owner caller;
        KivoFramework::ShowRewardedVideo("there", &caller, [&](bool rewarded) { rewards.push_back(rewarded); });
    }
    sdk->rewarded.OnClosed("r");
    sdk->rewarded.OnLoaded("r");
    AskForInterstitial();
    sdk->banner.OnFailed("b", "retried at once");
    sdk->banner.OnFailed("b", "retried in a second");
    // The callback destroys the adverts in the middle of the answer to OnClosed, while an
    // interstitial and a banner retry are still pending.
    KivoFramework::ShowRewardedVideo("there", &App(), [](bool) { KivoFramework::DestroyAds(); });
    sdk->TakeCalls();

    sdk->rewarded.OnClosed("r");
    sdk->interstitial.OnClosed("i");
    // Long enough for the five-second timeout and the banner's retry to show, if destroying had
    // left them alive.
    Advance(20);
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("DestroyBanner b"));
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_EQ(completions, 0);
}

} // namespace
