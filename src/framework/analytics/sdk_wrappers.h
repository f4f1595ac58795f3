#pragma once

#include "engine/assets/asset.h"
#include "providers/analytics/event_parameters.h"

// These stand between the analytics hub and the outside services, so that the hub speaks only of events, parameters
// and consent. They hold no state.

struct CloudAnalyticsWrapper {
    /// Every value goes as its text.
    static void LogAppEvent(const std::string& name, const providers::EventParameters& parameters = {});
    /// Sends an event of that name, and sets no property.
    static void SetUserProperty(const std::string& property);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

namespace KivoGames::Framework::Analytics {

struct AttributionWrapper {
    static void Init();
    /// From any thread.
    static void TrackAdRevenue(const std::string& payload);
    static void TrackEvent(const std::string& eventToken);
    static std::string GetAttributionDeviceId();
};

/// Events are dropped until the service has started.
struct SocialEventsWrapper {
    static void Init();
    static void InitCallback();
    static void OnHideApp(bool /*isGameShown*/) {}
    static void LogAppEvent(const std::string& name, const providers::EventParameters& parameters);
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const providers::EventParameters& parameters);
};

/// The deployment's asset "settings/SecondAttribution".
struct SecondAttributionSettings final : engine::Asset {
    static void Describe(engine::Fields<SecondAttributionSettings>& fields);
    void OnLoaded() override;

    /// 32 capital letters and digits.
    std::string apiKey;
};

struct SecondAttributionWrapper {
    static std::string ApiKey();
    static void Connect();
    static void SetConsent(bool hasConsent);
    static void TrackCustomEvent(const std::string& name);
};

} // namespace KivoGames::Framework::Analytics
