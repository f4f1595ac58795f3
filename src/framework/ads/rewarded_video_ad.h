#pragma once

#include "framework/ads/ad_object.h"

namespace KivoGames::Framework::Ads {

/// The life of a rewarded advert, whichever service supplies it.
class RewardedVideoAd : public FullScreenAd {
public:
    static constexpr std::string_view TAG = "RewardedVideoAd";

    void Fetch() override;
    void Show(const std::string& newPlacement) override;
    /// Answers a show. The next advert is asked for only without success, so after a reward by the close that follows.
    void Complete(bool success);

    void OnShowCallback() const;
    void OnAdLoadedCallback();
    void OnAdFailedCallback(const std::string& error);
    void OnAdFailedToPlayCallback(const std::string& error);
    void OnAdClosedCallback();
    void OnAdReceivedRewardCallback();

    /// With whether the player earned the reward. Its listeners are for one show.
    engine::Event<bool> OnComplete;

protected:
    RewardedVideoAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string mediationName, std::string unit,
                    bool fetchesAutomatically);

    void UnregisterEvents() override;
    bool IsFetching() const { return isFetching; }

private:
    bool isFetching = false;
    /// True only while a reward is being handed to the listeners of OnComplete.
    bool hasReceivedReward = false;
    /// The game time of the last request.
    double requestedTime = 0;
    /// How many seconds the last load took.
    float adLoadedTime = 0;
};

} // namespace KivoGames::Framework::Ads
