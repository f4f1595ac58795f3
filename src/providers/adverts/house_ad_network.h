#pragma once

#include "engine/core/routine.h"
#include "providers/adverts/ad_network.h"
#include "providers/adverts/house_advert.h"

namespace providers {

struct HouseAdOptions {
    static void Describe(engine::Fields<HouseAdOptions>& fields);

    /// Negative for a service that never starts.
    float startSeconds = 0.2f;
    float loadSeconds = 0.3f;
    /// When off, every load fails.
    bool fill = true;
    /// When off, an interstitial that is asked to show is never seen or heard of again.
    bool confirmsShow = true;
    bool consentRequired = false;
};

/// Serves the publisher's own adverts from the game's content and draws them over the game.
class HouseAdNetwork final : public AdNetwork, public engine::Owner {
public:
    static constexpr float BANNER_HEIGHT = 50;
    static constexpr float BANNER_REFRESH_SECONDS = 30;
    static constexpr float EXPIRY_SECONDS = 3600;

    explicit HouseAdNetwork(HouseAdOptions behaviour) : options(behaviour) {}

    void StartService(const AdConfiguration& configuration) override;
    void LoadAdapters(AdFormat format, const std::vector<std::string>& adUnits) override;
    void SetImpressionListener(ImpressionListener listener) override { impressionListener = std::move(listener); }

    bool ShouldShowConsentDialog() const override;
    std::optional<bool> DoesConsentLawApply() const override;
    void GrantConsent() override;
    void RevokeConsent() override;

    void RequestBanner(const std::string& adUnit, engine::Vec2 maxSize) override;
    void DestroyBanner(const std::string& adUnit) override;

    void RequestInterstitial(const std::string& adUnit) override { Request(AdFormat::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override;
    void ShowInterstitial(const std::string& adUnit) override;

    void RequestRewarded(const std::string& adUnit) override { Request(AdFormat::Rewarded, adUnit); }
    void ShowRewarded(const std::string& adUnit) override;

private:
    /// What is going on for one ad unit of one format.
    struct Slot {
        /// Loads the advert, then refreshes it or lets it expire.
        engine::RoutineHandle stocking;
        bool isLoaded = false;
        engine::Ref<HouseAdvert> bannerView;
    };

    FullScreenEvents& EventsOf(AdFormat format);
    /// Why a load fails, or empty.
    std::string LoadError() const;

    void Request(AdFormat format, const std::string& adUnit);
    bool CanShow(AdFormat format, const std::string& adUnit) const;
    void Consume(AdFormat format, const std::string& adUnit);
    void Cover(AdFormat format, const std::string& adUnit);
    engine::Ref<HouseAdvert> CreateView(AdFormat format, const std::string& adUnit);
    void Present(HouseAdvert& view, AdFormat format, const std::string& adUnit);
    void FollowLink(AdFormat format, const std::string& adUnit, const std::string& link);
    void Later(engine::Callback raise);

    engine::Routine CRStart(std::string adUnit);
    engine::Routine CRStock(AdFormat format, std::string adUnit);
    engine::Routine CRRunBanner(std::string adUnit, float maxHeight);

    HouseAdOptions options;
    ImpressionListener impressionListener;
    bool isStarted = false;
    std::map<std::pair<AdFormat, std::string>, Slot> slots;
    engine::Ref<HouseAdvert> covering;
    engine::AssetRef<HouseCampaigns> campaigns;
    std::size_t impressionCount = 0;
};

} // namespace providers
