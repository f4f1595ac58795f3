/*
 * Sends analytics to the outside services and keeps the advert counts up to date. Ordinary events
 * are logged and then go to the social and cloud services; progressions additionally reach game
 * analytics in a form of their own. Advert impressions take a separate path that avoids the
 * framework log, since they may arrive on another thread. The shown and completed callbacks of the
 * adverts both send an event and, where they count, update the stored counters.
 */
#include "framework/analytics/kivo_analytics.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/analytics/sdk_wrappers.h"
#include "framework/kivo_log.h"
#include "providers/analytics/analytics_services.h"
#include "providers/providers.h"

namespace KivoGames::Framework::Analytics {

using providers::EventParameters;
using providers::GameEvents;
using providers::Outside;

namespace {

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

GameEvents::Status GameEventsStatus(ProgressionStatus status) {
    constexpr std::array STATUSES{GameEvents::Status::Start, GameEvents::Status::Complete, GameEvents::Status::Fail};
    // The status is used as an index, so ProgressionStatus must keep the order start, complete,
    // fail: 1 gives Complete. A value beyond the table makes at() throw std::out_of_range, so a
    // new status needs an entry here.
    return STATUSES.at(static_cast<std::size_t>(status));
}

/// Adds one level of a progression to the event's parameters, and gives its text for game analytics.
std::string AddLevel(EventParameters& parameters, const std::string& key, const std::string& name, int number,
                     const std::string& text) {
    // For the key "progression01", name "World", number 3 and text "Boss", this adds
    // "progression01", "progression01IntValue" and "progression01StringValue" and returns
    // "World_3_Boss". With blank text the third parameter is left out and the result is "World_3".
    parameters.emplace_back(key, name);
    parameters.emplace_back(key + "IntValue", number);
    if (IsBlank(text)) {
        return fmt::format("{}_{}", name, number);
    }
    parameters.emplace_back(key + "StringValue", text);
    return fmt::format("{}_{}_{}", name, number, text);
}

} // namespace

void KivoAnalytics::Init(bool) {
    AttributionWrapper::Init();
    SocialEventsWrapper::Init();
    Outside().gameEvents->StartService();
    SecondAttributionWrapper::Connect();
    Outside().crashReporter->SetCollectionEnabled(true);
}

// Changes collection in three services. The crash reporter is not among them and stays as Init set
// it.
void KivoAnalytics::SetConsent(bool hasConsent) {
    Outside().cloudAnalytics->SetCollectionEnabled(hasConsent);
    Outside().gameEvents->SetSubmissionEnabled(hasConsent);
    SecondAttributionWrapper::SetConsent(hasConsent);
}

void KivoAnalytics::TrackEvent(const std::string& eventName) {
    // Goes through the virtual overload, so a subclass that overrides that one also receives the
    // events without parameters.
    TrackEvent(eventName, {});
}

void KivoAnalytics::TrackEvent(const std::string& eventName, const EventParameters& parameters) {
    std::string line = "Tracking Regular Event : " + eventName;
    for (const auto& [key, value] : parameters) {
        line += fmt::format("  ***** {} : {}", key, providers::TextOf(value));
    }
    KivoLog::Log(Tag, line);
    SocialEventsWrapper::LogAppEvent(eventName, parameters);
    CloudAnalyticsWrapper::LogAppEvent(eventName, parameters);
}

void KivoAnalytics::TrackProgression(const ProgressionData& data) {
    KivoLog::Log(Tag, "# Progression # " + data.ToString());

    EventParameters parameters{{"progressionStatus", std::string(engine::NameOf(data.progressionStatus))}};
    if (!IsBlank(data.statusValue)) {
        parameters.emplace_back("statusValue", data.statusValue);
    }
    // The first level is filled in regardless, while a blank second or third name leaves its
    // string empty and adds no parameters. The two are tested separately, so a third level can be
    // present without a second.
    std::array<std::string, 3> levels;
    levels[0] = AddLevel(parameters, "progression01", data.progression01, data.progression01IntValue,
                         data.progression01StringValue);
    if (!IsBlank(data.progression02)) {
        levels[1] = AddLevel(parameters, "progression02", data.progression02, data.progression02IntValue,
                             data.progression02StringValue);
    }
    if (!IsBlank(data.progression03)) {
        levels[2] = AddLevel(parameters, "progression03", data.progression03, data.progression03IntValue,
                             data.progression03StringValue);
    }

    // The same progression leaves twice: as a flat event with named parameters, and below as a
    // status with up to three joined level texts.
    TrackEvent("progression", parameters);
    Outside().gameEvents->AddProgression(GameEventsStatus(data.progressionStatus), levels);
}

void KivoAnalytics::SetABDetails(const std::string& keyValue) {
    KivoLog::Log(Tag, fmt::format("User Has AB Test: {} ", keyValue));
    TrackEvent(keyValue);
}

void KivoAnalytics::SetUserProperty(const std::string& property) {
    CloudAnalyticsWrapper::SetUserProperty(property);
}

void KivoAnalytics::OnImpressionTrackedEvent(const std::string& payload) {
    ImpressionObject impression;
    try {
        // Parsing comes before anything is sent, so a payload that is not a JSON object reaches
        // neither the revenue tracking nor the cloud event.
        impression = ImpressionObject::Parse(payload);
    } catch (const engine::DataError& error) {
        // The framework log and its hook belong to the main thread.
        engine::LogWarning("An advert impression is dropped: {}.", error.what());
        return;
    }
    // Attribution gets the payload unchanged, while the cloud event carries eight chosen fields. A
    // field the payload lacks is still sent, as empty text.
    AttributionWrapper::TrackAdRevenue(payload);
    const providers::TextParameters parameters{
        {"adunit_id", impression.adunit_id},         {"adunit_name", impression.adunit_name},
        {"adunit_format", impression.adunit_format}, {"app_version", impression.app_version},
        {"currency", impression.currency},           {"publisher_revenue", impression.publisher_revenue},
        {"network_name", impression.network_name},   {"precision", impression.precision},
    };
    // Sent straight to the service, because TrackEvent would write to the framework log, which
    // belongs to the main thread, and would also pass the event to the social service.
    Outside().cloudAnalytics->LogEvent("impression_shown", parameters);
}

void KivoAnalytics::OnBannerRefresh() {
    TrackEvent("banner_shown");
    // Setting the count saves the preferences at once, so it outlives a run that ends abruptly.
    conversionValueHandler->SetBannerCount(engine::OneMore(conversionValueHandler->BannerCount()));
}

void KivoAnalytics::OnInterstitialShown(const std::string& placement) {
    TrackEvent("interstitial_shown", {{"placement", placement}});
    conversionValueHandler->SetInterstitialCount(engine::OneMore(conversionValueHandler->InterstitialCount()));
}

void KivoAnalytics::OnRewardedShown(const std::string& placement) {
    // Reports the start of a rewarded advert and leaves the counter alone, since the player may
    // still close it without a reward.
    TrackEvent("rewarded_trigger", {{"placement", placement}});
}

void KivoAnalytics::OnRewardedComplete(const std::string& placement) {
    // RewardedVideoAd calls this on success, so "rewarded_shown" stands for an earned reward.
    // Three adverts started and two rewarded give three "rewarded_trigger" events, two of these
    // and two counter updates.
    TrackEvent("rewarded_shown", {{"placement", placement}});
    conversionValueHandler->SetRewardedCount(engine::OneMore(conversionValueHandler->RewardedCount()));
}

} // namespace KivoGames::Framework::Analytics
