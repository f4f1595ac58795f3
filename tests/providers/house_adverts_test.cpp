/*
 * Drives the house adverts through the advert network's interface in a launched framework and
 * checks what a game hears, sees and can touch. The fixture turns the network's events into words
 * in one shared list. A test asks for adverts, moves time on by hand and drains the list with
 * Heard(), so an expectation covers what came since the last drain, in order.
 */
#include "engine/assets/asset_store.h"
#include "engine/text/localization.h"
#include "engine/ui/pointer.h"
#include "framework_support/framework_run.h"
#include "providers/adverts/full_screen_advert.h"
#include "providers/adverts/house_advert.h"
#include "support/touches.h"

#include <thread>

namespace {

using namespace engine;
using namespace providers;
using support::Tap;
using testing::ElementsAre;
using testing::IsEmpty;

class HouseAdverts : public support::FrameworkRun {
protected:
    // Comes round again with a relaunch, so the handlers sit on the network of the present run.
    // Words still in `heard` are not cleared here.
    void OnLaunched() override {
        FrameworkRun::OnLaunched();
        const auto note = [this](auto& event, const char* name) {
            event.Add(&App(), [this, name] { heard.emplace_back(name); });
        };
        // Both kinds share these words, so "loaded" twice says that both came, not which was
        // first.
        for (FullScreenEvents* events : std::array<FullScreenEvents*, 2>{&Sdk().interstitial, &Sdk().rewarded}) {
            note(events->OnLoaded, "loaded");
            note(events->OnFailed, "failed");
            note(events->OnExpired, "expired");
            note(events->OnShown, "shown");
            note(events->OnClicked, "clicked");
            note(events->OnClosed, "closed");
        }
        note(Sdk().rewarded.OnReceivedReward, "reward");
        note(Sdk().rewarded.OnFailedToPlay, "failed to play");
        note(Sdk().rewarded.OnLeavingApplication, "leaving");
        note(Sdk().banner.OnLoaded, "banner");
        note(Sdk().banner.OnFailed, "no banner");
        Sdk().StartService({});
        Advance(0.3);
    }

    static AdNetwork& Sdk() { return *Outside().adverts; }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Call it with nothing left unheard, or the first check fails. That check also holds the
    // network to answering in a later frame, not inside the request.
    void LoadBoth() {
        Sdk().RequestInterstitial("i");
        Sdk().RequestRewarded("r");
        EXPECT_THAT(Heard(), IsEmpty());
        Advance(0.4);
        EXPECT_THAT(Heard(), ElementsAre("loaded", "loaded"));
    }

    std::vector<std::string> heard;
};

TEST_F(HouseAdverts, AnInterstitialTakesAllInputAndClosesOnlyAfterASecond) {
    LoadBoth();
    Sdk().ShowInterstitial("i");
    EXPECT_THAT(Heard(), IsEmpty());
    // 54 frames, still inside the first second, so there is no close button yet. The 0.2 seconds
    // further down lead past it.
    Advance(0.9);
    EXPECT_THAT(Heard(), ElementsAre("shown"));
    EXPECT_FALSE(Scenes().FindNamed("AdvertClose"));
    for (const Vec2& corner : {Vec2(1, 1), Vec2(539, 959)}) {
        EXPECT_EQ(Pointers().HitTest(corner)->Root().name, "InterstitialAdvert");
    }

    // The interstitial is still up, so this one is turned away; the "closed" below belongs to the
    // interstitial.
    Sdk().ShowRewarded("r");
    Advance(0.2);
    Tap(Scenes().FindNamed("AdvertClose"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("failed to play", "closed"));
    EXPECT_FALSE(Sdk().IsInterstitialReady("i"));
}

TEST_F(HouseAdverts, ARewardedAdvertRewardsOnlyWhenWatchedToItsEnd) {
    LoadBoth();
    Sdk().ShowRewarded("r");
    EXPECT_FALSE(Sdk().IsInterstitialReady("i")) << "it would cover the rewarded advert";
    Advance(2.3);
    // One single frame of sixty seconds. It must not count as watching, or "reward" would be heard
    // before "closed".
    App().Tick(60); // A minute in the background.
    Tap(Scenes().FindNamed("AdvertClose"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("shown", "closed"));

    LoadBoth();
    Sdk().ShowRewarded("r");
    Step();
    Tap(Scenes().FindNamed("AdvertGet"));
    WatchAdvert();
    EXPECT_THAT(Heard(), ElementsAre("shown", "clicked", "leaving", "reward", "closed"));
    EXPECT_THAT(openedLinks, ElementsAre(testing::StartsWith("https://")));
}

TEST_F(HouseAdverts, TheBannerRefreshesUntilDestroyedAndReportsImpressionsOnAnotherThread) {
    std::vector<std::thread::id> threads;
    Sdk().SetImpressionListener([&](auto&, auto&) { threads.push_back(std::this_thread::get_id()); });
    Sdk().RequestBanner("b", {320, 50});
    // Long enough for the first banner and one refresh, hence two of each below.
    Advance(HouseAdNetwork::BANNER_REFRESH_SECONDS + 1);
    EXPECT_THAT(Heard(), ElementsAre("banner", "banner"));
    EXPECT_THAT(threads, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Ne(std::this_thread::get_id()))));
    EXPECT_TRUE(Pointers().HitTest({270, HouseAdNetwork::BANNER_HEIGHT - 1}));
    EXPECT_FALSE(Pointers().HitTest({270, HouseAdNetwork::BANNER_HEIGHT + 1}));

    Sdk().DestroyBanner("b");
    // A refresh that outlived the banner would fall into this stretch and be heard.
    Advance(HouseAdNetwork::BANNER_REFRESH_SECONDS + 1);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Scenes().FindNamed("BannerAdvert"));
}

TEST_F(HouseAdverts, TheBannerSpeaksThePlayersLanguageFromTheMomentItChanges) {
    const auto campaigns = Assets().Load<HouseCampaigns>("settings/HouseCampaigns")->campaigns;
    ASSERT_GE(campaigns.size(), 2U);
    const auto line = [&](std::size_t campaign, const char* language) {
        return Localization().Terms().at(campaigns[campaign].slogan.term).at(language);
    };
    const auto shown = [] { return Scenes().FindNamed("Slogan")->Get<Label>()->text; };
    Sdk().RequestBanner("b", {320, 50});
    Advance(1);
    EXPECT_EQ(shown(), line(0, "English"));

    // No frame passes before the next check, so the label has to change within this call.
    Localization().SetCurrentLanguage("German");
    EXPECT_EQ(shown(), line(0, "German"));
    // With equal texts the check above would prove nothing.
    EXPECT_NE(line(0, "German"), line(0, "English"));
    // The refresh also moves the banner on to the next campaign, hence index 1.
    Advance(HouseAdNetwork::BANNER_REFRESH_SECONDS);
    EXPECT_EQ(shown(), line(1, "German"));
}

TEST_F(HouseAdverts, AdvertsExpireFailOrGoUnconfirmed) {
    LoadBoth();
    App().Tick(HouseAdNetwork::EXPIRY_SECONDS);
    EXPECT_THAT(Heard(), ElementsAre("expired", "expired"));
    EXPECT_FALSE(Sdk().IsInterstitialReady("i"));

    services.adverts.confirmsShow = false;
    Relaunch();
    LoadBoth();
    Sdk().ShowInterstitial("i");
    Advance(1);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(FullScreenAdvert::Current());

    services.adverts.fill = false;
    Relaunch();
    Sdk().RequestRewarded("r");
    Sdk().RequestBanner("b", {320, 50});
    Advance(0.4);
    EXPECT_THAT(Heard(), ElementsAre("failed", "no banner"));
}

} // namespace
