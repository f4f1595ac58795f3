#pragma once

#include "framework/services_fwd.h"

#include <memory>
#include <string>

namespace KivoGames::Framework::Ads {

/// The gate that paces interstitials. It reads its numbers from the settings record at every request.
class InterstitialAdDisplayConditions {
public:
    static constexpr std::string_view TAG = "AdDisplayConditions";
    static constexpr std::string_view PrefsFirstAppLaunchKey = "KivoFramework.FirstAppLaunch";

    /// When the current game began and ended, in seconds since 1970.
    struct LevelCondition {
        /// The seconds beyond the whole minutes.
        float Duration() const;

        double StartTime = 0;
        double EndTime = 0;
    };

    /// Records that the game has been launched.
    explicit InterstitialAdDisplayConditions(std::shared_ptr<const KivoFrameworkSettings> record);

    /// Logs its reasons.
    bool AreConditionsMet() const;

    void InterstitialDisplayed();
    /// A reward also restarts the interval between interstitials.
    void RewardedVideoDisplayed(bool completed);
    void GameStarted();
    void GamePlayed();

    std::string ToString() const;

private:
    bool AllowsFirstInterstitial() const;
    bool AllowsLaterInterstitial() const;

    std::shared_ptr<const KivoFrameworkSettings> settings;
    /// False only in the very first run, until its first interstitial.
    bool firstInterstitialDisplayed;
    int gamesPlayedSinceLastInterstitial = 0;
    // Unscaled seconds since the run began.
    float lastInterstitialTime = -1;
    float lastRewardedVideoTime = -1;
    LevelCondition levelCondition;
};

} // namespace KivoGames::Framework::Ads
