#pragma once

#include "engine/core/event.h"
#include "engine/data/fields.h"

namespace providers {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// One network behind the mediation service, and the ids that it wants.
struct MediatedNetwork {
    static void Describe(engine::Fields<MediatedNetwork>& fields);

    std::string name;
    engine::NameMap<std::string> configuration;
};

struct AdConfiguration {
    /// Any one of the game's ad units, which tells the service whose game this is.
    std::string adUnit;
    std::vector<MediatedNetwork> networks;
};

/// Every advert event begins with the ad unit that it is about.
template <class... Args>
using AdEvent = engine::Event<const std::string&, Args...>;

struct BannerEvents {
    /// With the height; again on every refresh.
    AdEvent<float> OnLoaded;
    AdEvent<const std::string&> OnFailed;
    AdEvent<> OnClicked;
};

struct FullScreenEvents {
    AdEvent<> OnLoaded;
    AdEvent<const std::string&> OnFailed;
    AdEvent<> OnExpired;
    AdEvent<> OnShown;
    AdEvent<> OnClicked;
    AdEvent<> OnClosed;
};

struct RewardedEvents : FullScreenEvents {
    AdEvent<const std::string&> OnFailedToPlay;
    AdEvent<> OnLeavingApplication;
    /// With the reward's label and amount, before OnClosed.
    AdEvent<const std::string&, float> OnReceivedReward;
};

/// The ad-mediation service. It raises its events on the main thread, and never within the call that causes them.
class AdNetwork {
public:
    using ImpressionListener = std::function<void(const std::string& adUnit, const std::string& json)>;

    virtual ~AdNetwork() = default;

    virtual void StartService(const AdConfiguration& configuration) = 0;
    virtual void LoadAdapters(AdFormat format, const std::vector<std::string>& adUnits) = 0;
    /// The listener is called on another thread.
    virtual void SetImpressionListener(ImpressionListener listener) = 0;

    virtual bool ShouldShowConsentDialog() const = 0;
    /// Empty while the service does not know yet.
    virtual std::optional<bool> DoesConsentLawApply() const = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;

    /// Loads a banner, shows it at the bottom centre and keeps refreshing it.
    virtual void RequestBanner(const std::string& adUnit, engine::Vec2 maxSize) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;

    virtual void RequestInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;

    virtual void RequestRewarded(const std::string& adUnit) = 0;
    virtual void ShowRewarded(const std::string& adUnit) = 0;

    AdEvent<> OnStarted;
    BannerEvents banner;
    FullScreenEvents interstitial;
    RewardedEvents rewarded;
};

} // namespace providers
