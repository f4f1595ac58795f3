#pragma once

#include "framework/analytics/conversion_value_handler.h"
#include "framework/analytics/progression_data.h"
#include "providers/analytics/event_parameters.h"

namespace KivoGames::Framework::Analytics {

/// The one place through which analytics are sent. It starts the services and fans each event out to them.
class KivoAnalytics {
public:
    static constexpr std::string_view Tag = "KivoFramework.KivoAnalytics";

    /// What the advert service tells about one impression.
    struct ImpressionObject {
        /// A number or a flag is taken as its text. Throws DataError unless the text is a JSON object.
        static ImpressionObject Parse(const std::string& json);

        std::string adunit_id;
        std::string adunit_name;
        std::string adunit_format;
        std::string app_version;
        std::string id;
        std::string currency;
        std::string publisher_revenue;
        std::string network_name;
        std::string network_placement_id;
        std::string adgroup_id;
        std::string adgroup_name;
        std::string adgroup_type;
        std::string adgroup_priority;
        std::string country;
        std::string precision;
    };

    explicit KivoAnalytics(std::shared_ptr<ConversionValueHandler> counters)
        : conversionValueHandler(std::move(counters)) {}
    virtual ~KivoAnalytics() = default;

    virtual void Init(bool consent);
    virtual void SetConsent(bool hasConsent);

    virtual void TrackEvent(const std::string& eventName);
    virtual void TrackEvent(const std::string& eventName, const providers::EventParameters& parameters);
    virtual void TrackProgression(const ProgressionData& progressionData);
    /// The A/B group itself is the event's name.
    virtual void SetABDetails(const std::string& keyValue);
    virtual void SetUserProperty(const std::string& property);

    /// From any thread: it touches nothing of the hub.
    virtual void OnImpressionTrackedEvent(const std::string& payload);
    virtual void OnBannerRefresh();
    virtual void OnInterstitialShown(const std::string& placement);
    virtual void OnRewardedShown(const std::string& placement);
    virtual void OnRewardedComplete(const std::string& placement);

    virtual void OnGameStarted(int /*level*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    std::shared_ptr<ConversionValueHandler> conversionValueHandler;
};

} // namespace KivoGames::Framework::Analytics
