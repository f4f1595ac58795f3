/*
 * Turns the callbacks of an interstitial into state, events and the next request. A load ends the
 * retry series and raises availability, a failure goes to the shared retry, and a close runs
 * Complete.
 */
#include "framework/ads/kivo_interstitial_ad.h"

#include "framework/analytics/kivo_analytics.h"

namespace KivoGames::Framework::Ads {

KivoInterstitialAd::KivoInterstitialAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string mediationName,
                                       std::string unit, bool fetchesAutomatically)
    : FullScreenAd(TAG, std::move(analytics), std::move(mediationName), std::move(unit), fetchesAutomatically) {
    LogCreation("interstitial");
}

void KivoInterstitialAd::Complete() {
    // Cleared before the listeners run, so one that asks for another show does not find the used
    // advert still marked as loaded.
    SetLoaded(false);
    // The listeners are taken out before they are called, so one added during the call waits for
    // the next show.
    std::exchange(OnComplete, {})();
    AutoFetch();
}

void KivoInterstitialAd::OnShowCallback(const std::string& shownAt) const {
    kivoAnalytics->OnInterstitialShown(shownAt);
}

void KivoInterstitialAd::OnAdLoadedCallback() {
    DebugLog("OnAdLoadedCallback");
    backoff.Reset();
    SetLoaded(true);
}

void KivoInterstitialAd::OnAdClickedCallback() const {
    DebugLog("OnAdClickedCallback");
    OnAdClicked();
}

void KivoInterstitialAd::OnAdClosedCallback() {
    DebugLog("OnAdClosedCallback");
    Complete();
}

void KivoInterstitialAd::OnAdFailedCallback() {
    DebugLog("OnAdFailedCallback");
    RetryAndReportFailure();
}

void KivoInterstitialAd::UnregisterEvents() {
    FullScreenAd::UnregisterEvents();
    OnComplete.Clear();
    OnAdClicked.Clear();
}

} // namespace KivoGames::Framework::Ads
