/*
 * Checks when an interstitial or a rating prompt may interrupt the player, by moving the clock of
 * a launched app and asking the display conditions and the rating service directly. One settings
 * record serves all runs of a test and may be changed between questions. Some counts outlast
 * Relaunch(), so the order of the calls within a test matters.
 */
#include "framework/ads/interstitial_ad_display_conditions.h"
#include "framework/rating/rating_service.h"
#include "framework_support/framework_run.h"
#include "providers/rating/rating_prompt.h"

namespace {

using namespace engine;
using namespace KivoGames::Framework;

struct CountingPrompt final : providers::RatingPrompt {
    void Initialize(const providers::RatingSetup&) override {}
    void Show() override { ++shows; }
    void ForceShow() override {}

    int shows = 0;
};

/// How often the player is interrupted, under a record with the default numbers.
class Pacing : public support::FrameworkRun {
protected:
    void ReplaceProviders(providers::Providers& local) override { local.ratingPrompt = prompt; }

    // `seconds` is a reading of the unscaled clock, not a span: after a question at 4, one at 10
    // ticks the missing 6. Times must therefore rise within a run.
    static void SkipTo(double seconds) { App().Tick(seconds - Time().UnscaledNow()); }
    static bool AllowsAt(const Ads::InterstitialAdDisplayConditions& gate, double seconds) {
        SkipTo(seconds);
        return gate.AreConditionsMet();
    }

    /// In a new run, one opportunity a letter: "h" for a happy player, "a" for one who gets an advert. The result
    /// has "!" where the prompt was asked for.
    std::string PromptsOver(std::string_view opportunities) {
        Relaunch();
        Rating::RatingService rating(record);
        // A call before Initialize() must not count as an opportunity; if it did, "hh" would
        // already reach a threshold of 3.
        rating.OnReadyToShowRating(true);
        rating.Initialize();
        std::string prompts;
        for (const char kind : opportunities) {
            rating.OnReadyToShowRating(kind == 'h');
            prompts += std::exchange(prompt->shows, 0) > 0 ? '!' : '.';
        }
        return prompts;
    }

    std::shared_ptr<KivoFrameworkSettings> record = std::make_shared<KivoFrameworkSettings>();
    std::shared_ptr<CountingPrompt> prompt = std::make_shared<CountingPrompt>();
};

TEST_F(Pacing, TheFirstInterstitialEverWaitsForTimeAndForARewardToFade) {
    Ads::InterstitialAdDisplayConditions gate(record);
    EXPECT_FALSE(AllowsAt(gate, 4));
    EXPECT_TRUE(FrameworkLogged("Not showing interstitial (only played 4s / 10s:  / 3before first interstitial)."));
    EXPECT_TRUE(AllowsAt(gate, 10));
    gate.RewardedVideoDisplayed(false);
    EXPECT_TRUE(AllowsAt(gate, 11));
    // This reward at 11 closes the gate until 16, whereas the call with false at 10 left it open.
    gate.RewardedVideoDisplayed(true);
    EXPECT_FALSE(AllowsAt(gate, 15));
    EXPECT_TRUE(AllowsAt(gate, 16));
    gate.InterstitialDisplayed();
    EXPECT_FALSE(AllowsAt(gate, 45));
    EXPECT_TRUE(AllowsAt(gate, 46));
}

TEST_F(Pacing, LaterInterstitialsKeepTheIntervalAndTheCoolDown) {
    // Building the conditions once marks the first launch as past.
    Ads::InterstitialAdDisplayConditions{record};
    Relaunch();
    Ads::InterstitialAdDisplayConditions gate(record);
    EXPECT_FALSE(AllowsAt(gate, 28));
    EXPECT_TRUE(AllowsAt(gate, 29));

    SkipTo(125);
    gate.RewardedVideoDisplayed(true);
    EXPECT_FALSE(AllowsAt(gate, 154));
    EXPECT_TRUE(AllowsAt(gate, 155));

    // The clock stands at 155, 30 seconds after the reward, so a delay of 100 closes the gate
    // again. Three finished games open it without any more waiting.
    record->delayBetweenRewardedVideoAndInterstitial = 100;
    for (int games = 0; games < 3; ++games) {
        EXPECT_FALSE(gate.AreConditionsMet());
        gate.GamePlayed();
    }
    EXPECT_TRUE(gate.AreConditionsMet());
    gate.InterstitialDisplayed();
    EXPECT_FALSE(AllowsAt(gate, 190));
}

TEST_F(Pacing, RatingsAreAskedForAtHappyMomentsCountedAcrossRuns) {
    record->firstRatingThreshold = 3;
    record->isAppRaterEnabled = false;
    EXPECT_EQ(PromptsOver("hhhh"), "....");

    record->isAppRaterEnabled = true;
    EXPECT_EQ(PromptsOver("hh"), "..");
    // The two opportunities of the run before still count. The "a" is the third but cannot show,
    // so the next "h" gets the prompt, and the interval of 5 leads to the seventh letter. The
    // twelfth is due again but is an "a", so the thirteenth takes its place.
    EXPECT_EQ(PromptsOver("ahhhhhhhhhhah"), ".!....!.....!");
    EXPECT_TRUE(FrameworkLogged("Rating Interval: 5 - Current Count: 5 -- Cant Show. Not Highscore nor level"));

    // Six happy moments would pass an interval of 5, so their silence shows that 0 turns the
    // prompt off.
    record->appRaterMinimumNumberOfGamesPlayed = 0;
    EXPECT_EQ(PromptsOver("hhhhhh"), "......");
}

} // namespace
