#pragma once

#include "framework/ads/banner_ad.h"
#include "framework/ads/interstitial_ad_display_conditions.h"
#include "framework/ads/kivo_interstitial_ad.h"
#include "framework/ads/rewarded_video_ad.h"
#include "framework/config/settings_records.h"

namespace KivoGames::Framework::Ads {

/// The one owner of advertising. Every show request is answered, within the call when nothing is shown; any callback
/// may be empty.
class AdService : public engine::Owner {
public:
    /// `onInitCompleted` runs once: when the service has started, or after eight seconds.
    virtual void Init(const AdUnitDetails& adUnits, engine::Callback onInitCompleted) = 0;
    /// The service has started.
    virtual void OnInitialized() = 0;
    /// Shows the banner and asks for the first adverts, as soon as the service has started.
    virtual engine::RoutineHandle GameReadyToStart() = 0;

    virtual void ShowInterstitial(const std::string& placement, engine::Callback onComplete) = 0;
    virtual void ForceToShowInterstitial(engine::Callback onComplete) = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> onComplete) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void SetConsent(bool consent) = 0;
    virtual bool ShouldShowConsent() const = 0;

    virtual bool HasRewardedVideo() const = 0;
    virtual bool HasInterstitial() const = 0;
    virtual bool IsBannerShowing() const = 0;
    /// The largest int while none has been shown.
    virtual int GetSecondsSinceLastAd() const = 0;

    void OnGameStarted();
    void OnGamePlayed();
    /// Leaves the service without adverts until RestoreAds.
    void DestroyAds();
    /// After DestroyAds, starts over with new adverts. Otherwise it does nothing.
    virtual void RestoreAds() = 0;

    engine::Event<bool> OnRewardedAvailabilityChanged;
    engine::Event<bool> OnInterstitialAvailabilityChanged;
    engine::Event<float> OnBannerLoaded;
    engine::Event<> OnBannerFailed;

protected:
    AdService(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::shared_ptr<Config::KivoRemoteConfig> remote)
        : kivoAnalytics(std::move(analytics)), remoteConfig(std::move(remote)) {}

    std::shared_ptr<Analytics::KivoAnalytics> kivoAnalytics;
    /// For an implementation with remote values of its own; the shipped one reads only the settings record.
    std::shared_ptr<Config::KivoRemoteConfig> remoteConfig;
    std::unique_ptr<BannerAd> bannerAd;
    std::unique_ptr<KivoInterstitialAd> interstitialAd;
    std::unique_ptr<RewardedVideoAd> rewardedVideoAd;
    /// From Init on.
    std::optional<InterstitialAdDisplayConditions> interstitialAdDisplayConditions;

private:
    void Retire(std::unique_ptr<AdObject> advert);

    /// Kept in memory, because DestroyAds may be called from inside one of their events.
    std::vector<std::unique_ptr<AdObject>> destroyedAds;
};

} // namespace KivoGames::Framework::Ads
