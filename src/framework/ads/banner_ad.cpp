/*
 * Tracks whether a banner is wanted and turns load and failure callbacks into events and retries.
 * A retry comes back through Request as a Show. Hide and Destroy clear isShowing, so a failure
 * that arrives after them is reported but starts no retry.
 */
#include "framework/ads/banner_ad.h"

#include "framework/analytics/kivo_analytics.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Ads {

BannerAd::BannerAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string mediationName, std::string unit,
                   bool fetchesAutomatically)
    : AdObject(TAG, std::move(analytics), std::move(mediationName), std::move(unit), fetchesAutomatically) {}

void BannerAd::Show() {
    isShowing = true;
    DebugLog("Show");
}

void BannerAd::Hide() {
    isShowing = false;
    backoff.Stop();
    DebugLog("Hide");
}

void BannerAd::Destroy() {
    isShowing = false;
    AdObject::Destroy();
}

void BannerAd::OnAdLoadedCallback(float height) {
    DebugLog(fmt::format("OnAdLoadedCallback, height: {}", height));
    OnAdShown(height);
    // The next failure then begins at the step without delay again.
    backoff.Reset();
    kivoAnalytics->OnBannerRefresh();
}

void BannerAd::OnAdFailedCallback(const std::string& error) {
    DebugLog("OnAdFailedCallback, error: " + error);
    // Raised before isShowing is read, so a listener that hides the banner here also prevents the
    // retry.
    OnAdFailed();
    if (isShowing) {
        backoff.Start();
    }
}

void BannerAd::OnAdClickedCallback() const {
    DebugLog("OnAdClickedCallback");
    OnAdClicked();
}

void BannerAd::UnregisterEvents() {
    AdObject::UnregisterEvents();
    OnAdShown.Clear();
    OnAdClicked.Clear();
}

} // namespace KivoGames::Framework::Ads
