#pragma once

#include <optional>
#include <string_view>

namespace KivoGames::Framework::Analytics {

/// Counts, across runs, the adverts that the player has seen, and turns the counts into a conversion value.
class ConversionValueHandler {
public:
    static constexpr std::string_view RewardedCountKey = "Framework.Analytics.RewardedCountKey";
    static constexpr std::string_view InterstitialCountKey = "Framework.Analytics.InterstitialCountKey";
    static constexpr std::string_view BannerCountKey = "Framework.Analytics.BannerCountKey";
    static constexpr std::string_view TotalRevenueKey = "Framework.Analytics.TotalRevenueKey";
    static constexpr std::string_view LastValueSentKey = "Framework.Analytics.LastIndexSentKey";

    // Setting one of the three counts saves the preferences at once.

    int RewardedCount() const;
    void SetRewardedCount(int count) { SetCount(RewardedCountKey, count); }
    int InterstitialCount() const;
    void SetInterstitialCount(int count) { SetCount(InterstitialCountKey, count); }
    int BannerCount() const;
    void SetBannerCount(int count) { SetCount(BannerCountKey, count); }
    int LastValueSent() const;
    void SetLastValueSent(int value);

    /// From 0 to 63. It also becomes the user property "conversion_value".
    int CalculateConversionValue();
    void ValueUpdated();

    void RegisterAppToSkAdNetwork() {}
    /// Updates nothing. Gives the whole days since the preference "InstallDate", if that is a date.
    std::optional<int> UpdateConversionValueForSkAdNetwork() const;

private:
    void SetCount(std::string_view key, int count);
    /// Whether the value has reached the entry of the settings' conversion list after the one sent last.
    bool ReachesNextEntry(int value) const;

    float bannerECPM = 1;
    float interstitialECPM = 20;
    float rewardedECPM = 30;
    float generalMultiplier = 0.05f;
};

} // namespace KivoGames::Framework::Analytics
