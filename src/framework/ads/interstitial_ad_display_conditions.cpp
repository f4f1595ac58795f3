/*
 * Decides whether an interstitial may show now, from the run's clock, the games played and the
 * settings record. Finished shows, completed rewards and played games update the times and the
 * counter, and AreConditionsMet only reads them. The very first interstitial has a rule of its
 * own. Times and counter live in memory; across runs only the launch key in the preferences
 * remains.
 */
#include "framework/ads/interstitial_ad_display_conditions.h"

#include "engine/core/game_time.h"
#include "engine/storage/preferences.h"
#include "framework/config/kivo_framework_settings.h"

#include <fmt/core.h>

#include <cmath>

namespace KivoGames::Framework::Ads {

using namespace engine;

namespace {

float Now() {
    // Unscaled time, so a paused or slowed game does not stretch the intervals.
    return static_cast<float>(Time().UnscaledNow());
}

template <class... Args>
void Explain(fmt::format_string<Args...> format, Args&&... args) {
    KivoLog::Log(InterstitialAdDisplayConditions::TAG, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace

float InterstitialAdDisplayConditions::LevelCondition::Duration() const {
    // A game of 135.7 seconds gives 15: the fraction is cut off, then two whole minutes. Valid
    // only after GamePlayed, because until then EndTime belongs to an earlier game or is 0.
    return static_cast<float>(std::fmod(std::trunc(EndTime - StartTime), 60));
}

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(std::shared_ptr<const KivoFrameworkSettings> record)
    : settings(std::move(record)), firstInterstitialDisplayed(Preferences().Has(PrefsFirstAppLaunchKey)) {
    // Must come after the Has check in the initialiser list, or the first run would look like a
    // later one. Only the key's presence counts, not its value.
    Preferences().SetInt(PrefsFirstAppLaunchKey, 0);
}

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
    return firstInterstitialDisplayed ? AllowsLaterInterstitial() : AllowsFirstInterstitial();
}

bool InterstitialAdDisplayConditions::AllowsFirstInterstitial() const {
    const float earliest = settings->TimeBeforeFirstInterstitial();
    if (Now() < earliest) {
        Explain("Not showing interstitial (only played {}s / {}s:  / {}before first interstitial).", Now(), earliest,
                settings->LevelsBeforeFirstInterstitial());
        return false;
    }
    if (settings->DelayBetweenRewardedVideoAndInterstitial() > Now() - lastRewardedVideoTime) {
        Explain("First interstitial is skipped. Player watched a Rewarded.");
        return false;
    }
    Explain("Showing first interstitial after {}s / {}s", Now(), earliest);
    return true;
}

bool InterstitialAdDisplayConditions::AllowsLaterInterstitial() const {
    const float sinceInterstitial = Now() - lastInterstitialTime;
    const float sinceReward = Now() - lastRewardedVideoTime;
    const float interval = settings->InterstitialFrequency();
    const float coolDown = settings->DelayBetweenRewardedVideoAndInterstitial();
    const int enoughGames = settings->MaxGameCountForInterstitial();

    Explain("Time since last interstitial ad : {}s / {}s", sinceInterstitial, interval);
    Explain("Time since last rewarded video ad : {}s / {}s", sinceReward, coolDown);
    Explain("Games played since last interstitial ad : {} / {}", gamesPlayedSinceLastInterstitial, enoughGames);
    // The start value of -1 makes a later run wait as well: with an interval of 60, this first
    // holds at second 59.
    if (interval <= sinceInterstitial) {
        Explain("Time since last interstitial is OK to display a new one.");
        // A completed reward sets both times, so sinceReward is never less than sinceInterstitial,
        // and the cool-down can refuse only when it is longer than the interval. With interval 60,
        // cool-down 90 and three games needed, 70 seconds after a reward two games are refused and
        // three are enough.
        if (coolDown <= sinceReward || gamesPlayedSinceLastInterstitial >= enoughGames) {
            Explain("Time since last rewarded video or Games played since last interstitial is OK to display an "
                    "interstitial.");
            return true;
        }
        Explain("A rewarded video was played recently...");
    }
    Explain("Conditions are not met, not showing an interstitial.");
    return false;
}

void InterstitialAdDisplayConditions::InterstitialDisplayed() {
    gamesPlayedSinceLastInterstitial = 0;
    firstInterstitialDisplayed = true;
    lastInterstitialTime = Now();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool completed) {
    // A reward that was broken off leaves both times alone. The games counter is kept in either
    // case.
    if (completed) {
        Explain("Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by {}...",
                settings->DelayBetweenRewardedVideoAndInterstitial());
        lastRewardedVideoTime = Now();
        lastInterstitialTime = Now();
    }
}

void InterstitialAdDisplayConditions::GameStarted() {
    levelCondition.StartTime = Time().UnixSeconds();
}

void InterstitialAdDisplayConditions::GamePlayed() {
    ++gamesPlayedSinceLastInterstitial;
    levelCondition.EndTime = Time().UnixSeconds();
}

std::string InterstitialAdDisplayConditions::ToString() const {
    return fmt::format("Interstitial display conditions = {}s before the first interstitial, {}s OR {} max games "
                       "between two interstitial ads.",
                       settings->TimeBeforeFirstInterstitial(), settings->InterstitialFrequency(),
                       settings->MaxGameCountForInterstitial());
}

} // namespace KivoGames::Framework::Ads
