#pragma once

#include "framework/ads/ad_service.h"

namespace KivoGames::Framework::Ads::Mediation {

/// Advertising through the ad-mediation service.
class MediationAdService final : public AdService {
public:
    MediationAdService(std::shared_ptr<Analytics::KivoAnalytics> analytics,
                       std::shared_ptr<Config::KivoRemoteConfig> remote)
        : AdService(std::move(analytics), std::move(remote)) {}

    void Init(const AdUnitDetails& adUnits, engine::Callback onCompleted) override;
    void OnInitialized() override;
    engine::RoutineHandle GameReadyToStart() override;
    void RestoreAds() override;

    void ShowInterstitial(const std::string& placement, engine::Callback onComplete) override;
    void ForceToShowInterstitial(engine::Callback onComplete) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override;
    void ShowBanner() override;
    void HideBanner() override;

    void SetConsent(bool consent) override;
    bool ShouldShowConsent() const override;

    bool HasRewardedVideo() const override { return rewardedVideoAd && rewardedVideoAd->IsLoaded(); }
    bool HasInterstitial() const override { return interstitialAd && interstitialAd->IsLoaded(); }
    bool IsBannerShowing() const override { return bannerShown; }
    int GetSecondsSinceLastAd() const override;

private:
    void OnSdkInitialized(const std::string& /*adUnit*/) { OnInitialized(); }
    /// On the service's own thread, where nothing of the scene or of this object may be touched.
    static void OnImpressionTrackedEventBg(const std::shared_ptr<Analytics::KivoAnalytics>& analytics,
                                           const std::string& adUnit, const std::string& impression);

    engine::Routine CompleteTimeout(float seconds);
    engine::Routine CRRequestFirstAdverts();
    void CreateAdObjects();
    void HandOverEarlyConsent();
    /// Why no interstitial can be shown now, or empty.
    std::string_view InterstitialRefusal(bool obeysConditions) const;
    void PrepareInterstitial(engine::Callback onComplete);

    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;

    engine::Callback onInitCompleted;
    bool completedReturned = false;
    bool isSdkInitialized = false;
    /// Empty until SetConsent.
    std::optional<bool> isConsentGiven;

    bool bannerShown = false;
    /// The last wish from before the service had started.
    bool bannerShouldShow = false;
    /// Seconds since 1970.
    std::optional<double> lastAdShowTime;
};

} // namespace KivoGames::Framework::Ads::Mediation
