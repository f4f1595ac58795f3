#pragma once

#include "framework/ads/ad_object.h"

namespace KivoGames::Framework::Ads {

/// The life of a banner, whichever service supplies it.
class BannerAd : public AdObject {
public:
    static constexpr std::string_view TAG = "BannerAd";

    virtual void Show();
    /// Also cancels a pending retry, which would bring the banner back.
    virtual void Hide();
    void Destroy() override;
    void SetAdUnit(std::string unit) { adUnit = std::move(unit); }

    void OnAdLoadedCallback(float height);
    void OnAdFailedCallback(const std::string& error);
    void OnAdClickedCallback() const;

    /// With the height, on every load and refresh.
    engine::Event<float> OnAdShown;
    engine::Event<> OnAdClicked;

protected:
    BannerAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string mediationName, std::string unit,
             bool fetchesAutomatically);

    void UnregisterEvents() override;
    bool IsShowing() const { return isShowing; }

private:
    void Request() final { Show(); }

    bool isShowing = false;
};

} // namespace KivoGames::Framework::Ads
