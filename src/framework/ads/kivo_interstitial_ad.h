#pragma once

#include "framework/ads/ad_object.h"

namespace KivoGames::Framework::Ads {

/// The life of an interstitial, whichever service supplies it.
class KivoInterstitialAd : public FullScreenAd {
public:
    static constexpr std::string_view TAG = "InterstitialAd";

    /// Ends a show and asks for the next advert.
    void Complete();

    void OnShowCallback(const std::string& shownAt) const;
    void OnAdLoadedCallback();
    void OnAdClickedCallback() const;
    void OnAdClosedCallback();
    void OnAdFailedCallback();

    /// Its listeners are for one show.
    engine::Event<> OnComplete;
    engine::Event<> OnAdClicked;

protected:
    KivoInterstitialAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string mediationName, std::string unit,
                       bool fetchesAutomatically);

    void UnregisterEvents() override;
};

} // namespace KivoGames::Framework::Ads
