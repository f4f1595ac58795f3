/*
 * Declares the banner, interstitial and rewarded adverts of the mediation service. Calls go down
 * through the public overrides, and SDK events come back through the private OnSdk handlers,
 * nearly all of them one-line forwards to a base callback. Advert state thus stays in the base
 * classes, except for the interstitial's timer and its confirmation flag.
 */
#pragma once

#include "framework/ads/banner_ad.h"
#include "framework/ads/kivo_interstitial_ad.h"
#include "framework/ads/rewarded_video_ad.h"

// The three formats over the ad-mediation service. They add only its calls and its events.

namespace KivoGames::Framework::Ads::Mediation {

class MediationBannerAd : public BannerAd {
public:
    MediationBannerAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit, bool fetchesAutomatically);

    void Show() override;
    void Hide() override;
    void Destroy() override;

protected:
    void RegisterEvents() override;

private:
    // Removes the SDK's banner but leaves the showing state alone. Hide and Destroy call it first
    // and let the base class follow.
    void TakeDown() const;

    void OnSdkAdLoaded(float height) { OnAdLoadedCallback(height); }
    void OnSdkAdFailed(const std::string& error) { OnAdFailedCallback(error); }
    void OnSdkAdClicked() const { OnAdClickedCallback(); }
};

class MediationInterstitialAd : public KivoInterstitialAd {
public:
    MediationInterstitialAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                            bool fetchesAutomatically);

    void Fetch() override;
    /// Completes after five seconds if the service has not confirmed the show by then.
    void Show(const std::string& newPlacement) override;
    // Asks the SDK at the time of the call, so the answer can change without an event having
    // reached this object.
    bool IsLoaded() const override;

protected:
    void RegisterEvents() override;

private:
    // Completes the advert if shown is still false once the wait is over.
    engine::Routine ShowTimeout(float seconds);

    void OnSdkShownEvent();
    void OnSdkLoadedEvent() { OnAdLoadedCallback(); }
    void OnSdkClickedEvent() const { OnAdClickedCallback(); }
    void OnSdkClosedEvent() { OnAdClosedCallback(); }
    void OnSdkExpiredEvent() { OnAdExpiredCallback(); }
    void OnSdkFailedEvent() { OnAdFailedCallback(); }

    // The timer of the latest show, kept so that the next Show can stop it.
    engine::RoutineHandle watchdog;
    // Whether the SDK has confirmed the latest show. Closing the advert does not reset it; the
    // next Show does.
    bool shown = false;
};

class MediationRewardedAd : public RewardedVideoAd {
public:
    MediationRewardedAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                        bool fetchesAutomatically);

    /// Does nothing while an advert is loaded or on its way.
    void Fetch() override;
    void Show(const std::string& newPlacement) override;

protected:
    void RegisterEvents() override;

private:
    void OnSdkLoadedEvent() { OnAdLoadedCallback(); }
    // A failed load is retried by the base class and answers no show, unlike a failure to play,
    // which completes the show without a reward.
    void OnSdkFailedEvent(const std::string& error) { OnAdFailedCallback(error); }
    void OnSdkFailedToPlayEvent(const std::string& error) { OnAdFailedToPlayCallback(error); }
    void OnSdkExpiredEvent() { OnAdExpiredCallback(); }
    void OnSdkShownEvent() const;
    void OnSdkClosedEvent() { OnAdClosedCallback(); }
    // The reward and the close are separate events. After a reward, the close still arrives and
    // leads to the request for the next advert.
    void OnSdkReceivedRewardEvent() { OnAdReceivedRewardCallback(); }
    void OnSdkClickedEvent() const { DebugLog("OnSdkClickedEvent"); }
    void OnSdkLeavingApplicationEvent() const { DebugLog("OnSdkLeavingApplicationEvent"); }
};

} // namespace KivoGames::Framework::Ads::Mediation
