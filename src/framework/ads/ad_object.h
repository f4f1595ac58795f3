#pragma once

#include "framework/ads/exponential_backoff.h"
#include "framework/services_fwd.h"
#include "providers/adverts/ad_network.h"

namespace KivoGames::Framework::Ads {

/// One ad unit of one format: what banners, interstitials and rewarded adverts have in common.
class AdObject : public engine::Owner {
public:
    /// Asks for the next advert, if this object does that by itself.
    void AutoFetch();
    /// Ends its retries, waits and subscriptions for good.
    virtual void Destroy();
    void DebugLog(std::string_view message) const;

    engine::Event<> OnAdFailed;

protected:
    AdObject(std::string_view logTag, std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string mediationName,
             std::string unit, bool fetchesAutomatically);

    /// What AutoFetch and a retry do.
    virtual void Request() = 0;
    virtual void RegisterEvents();
    /// Ends every `Listen`, and clears the object's own events.
    virtual void UnregisterEvents();

    /// Hears an event of the advert service when it is about this ad unit. `handler` is a method of `self`, and
    /// takes all of the event's further arguments or none.
    template <class Self, class Handler, class... Args>
    void Listen(providers::AdEvent<Args...>& event, Self* self, Handler handler) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): it is never empty
        event.Add(&*subscriptions, [this, self, handler](const std::string& unit, [[maybe_unused]] Args... args) {
            if (unit != adUnit) {
                return;
            }
            if constexpr (std::is_invocable_v<Handler, Self*, Args...>) {
                std::invoke(handler, self, args...);
            } else {
                std::invoke(handler, self);
            }
        });
    }

    /// The first line of an object, which does not name its mediation and ad unit yet.
    void LogCreation(std::string_view format) const;

    std::shared_ptr<Analytics::KivoAnalytics> kivoAnalytics;
    std::string adUnit;
    bool autoFetch;
    ExponentialBackoff::ExpBackoff backoff;

private:
    std::string_view tag;
    std::string mediation;
    /// Never empty: UnregisterEvents puts a new one in the old one's place, which ends every Listen.
    std::optional<engine::Owner> subscriptions{std::in_place};
};

/// An advert that is loaded ahead of time and then covers the game.
class FullScreenAd : public AdObject {
public:
    virtual void Fetch();
    virtual void Show(const std::string& newPlacement);
    virtual bool IsLoaded() const { return isLoaded; }

    /// The loaded advert has grown too old to show.
    void OnAdExpiredCallback();

    engine::Event<bool> OnAvailabilityChanged;

protected:
    using AdObject::AdObject;

    void UnregisterEvents() override;
    void SetLoaded(bool loaded);
    void RetryAndReportFailure();

    std::string placement;

private:
    void Request() final { Fetch(); }

    bool isLoaded = false;
};

} // namespace KivoGames::Framework::Ads
