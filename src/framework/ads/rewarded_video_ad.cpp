/*
 * Keeps the state of a rewarded advert from request to answer. Fetch opens a request, and the
 * loaded or failed callback ends it; Show uses the advert up. Reward, close and playback failure
 * all meet in Complete, which answers the listeners and decides whether to fetch again.
 */
#include "framework/ads/rewarded_video_ad.h"

#include "engine/core/game_time.h"
#include "framework/analytics/kivo_analytics.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Ads {

using namespace engine;

RewardedVideoAd::RewardedVideoAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string mediationName,
                                 std::string unit, bool fetchesAutomatically)
    : FullScreenAd(TAG, std::move(analytics), std::move(mediationName), std::move(unit), fetchesAutomatically) {
    LogCreation("rewarded video");
}

void RewardedVideoAd::Fetch() {
    FullScreenAd::Fetch();
    isFetching = true;
    requestedTime = Time().Now();
}

void RewardedVideoAd::Show(const std::string& newPlacement) {
    FullScreenAd::Show(newPlacement);
    SetLoaded(false);
    hasReceivedReward = false;
}

void RewardedVideoAd::Complete(bool success) {
    SetLoaded(false);
    // The event is emptied before its listeners run, so one added during the call is kept for the
    // next show. It also keeps the answer single: a reward calls the listeners with true, and the
    // close that follows finds none left to call with false.
    std::exchange(OnComplete, {})(success);
    hasReceivedReward = false;
    if (success) {
        kivoAnalytics->OnRewardedComplete(placement);
    } else {
        AutoFetch();
    }
}

void RewardedVideoAd::OnShowCallback() const {
    kivoAnalytics->OnRewardedShown(placement);
}

void RewardedVideoAd::OnAdLoadedCallback() {
    // Subtracted as doubles and narrowed afterwards, since a float holding a large game time would
    // lose the fractions of a second.
    adLoadedTime = static_cast<float>(Time().Now() - requestedTime);
    DebugLog(fmt::format("OnAdLoadedCallback Load Time: {}", adLoadedTime));
    isFetching = false;
    backoff.Reset();
    SetLoaded(true);
}

void RewardedVideoAd::OnAdFailedCallback(const std::string& error) {
    DebugLog("OnAdFailedCallback, error: " + error);
    // Cleared before the retry, because a subclass may refuse to fetch while a request is open, as
    // MediationRewardedAd does.
    isFetching = false;
    RetryAndReportFailure();
}

void RewardedVideoAd::OnAdFailedToPlayCallback(const std::string& error) {
    DebugLog("OnAdFailedToPlayCallback, error: " + error);
    Complete(false);
}

void RewardedVideoAd::OnAdClosedCallback() {
    DebugLog("OnAdClosedCallback");
    Complete(false);
}

void RewardedVideoAd::OnAdReceivedRewardCallback() {
    DebugLog("OnAdReceivedRewardCallback");
    hasReceivedReward = true;
    Complete(true);
}

void RewardedVideoAd::UnregisterEvents() {
    FullScreenAd::UnregisterEvents();
    OnComplete.Clear();
}

} // namespace KivoGames::Framework::Ads
