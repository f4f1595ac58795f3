/*
 * Forwards events, consent and start-up calls to four analytics services, each fetched from
 * Outside() at the moment of the call. The social service is the one whose calls depend on its
 * state: Init either activates it or starts it and leaves the activation to InitCallback, and
 * events pass only once it has started. The second attribution service is handed its key with each
 * call, read from a settings asset that checks the key's form when it is loaded.
 */
#include "framework/analytics/sdk_wrappers.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "framework/kivo_framework.h"
#include "providers/analytics/analytics_services.h"
#include "providers/providers.h"

using namespace engine;
using providers::Attribution;
using providers::EventParameters;
using providers::Outside;

void CloudAnalyticsWrapper::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    providers::TextParameters texts;
    for (const auto& [key, value] : parameters) {
        texts.emplace_back(key, providers::TextOf(value));
    }
    Outside().cloudAnalytics->LogEvent(name, texts);
}

void CloudAnalyticsWrapper::SetUserProperty(const std::string& property) {
    LogAppEvent(property);
}

void CloudAnalyticsWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    Outside().cloudAnalytics->SetUserProperty(name, value);
}

namespace KivoGames::Framework::Analytics {

void AttributionWrapper::Init() {
    // The token is read from the settings here, so a settings file loaded after this call does not
    // change the one that was passed.
    Outside().attribution->StartService({
        .appToken = KivoFramework::Settings().AttributionKeys.AppToken.Value(),
        .environment = Attribution::Environment::Production,
        .allowsLogSuppression = true,
        .logLevel = Attribution::LogLevel::Suppress,
    });
}

void AttributionWrapper::TrackAdRevenue(const std::string& payload) {
    Outside().attribution->TrackAdRevenue(Attribution::MEDIATION_REVENUE, payload);
}

void AttributionWrapper::TrackEvent(const std::string& eventToken) {
    Outside().attribution->TrackEvent(eventToken);
}

std::string AttributionWrapper::GetAttributionDeviceId() {
    return Outside().attribution->DeviceId();
}

void SocialEventsWrapper::Init() {
    // A service that already runs is only activated again. Otherwise the activation has to wait
    // for InitCallback.
    if (Outside().socialEvents->IsStarted()) {
        Outside().socialEvents->ActivateApp();
    } else {
        Outside().socialEvents->StartService(&InitCallback, &OnHideApp);
    }
}

void SocialEventsWrapper::InitCallback() {
    if (Outside().socialEvents->IsStarted()) {
        Outside().socialEvents->ActivateApp();
    } else {
        LogWarning("The social SDK failed to start.");
    }
}

void SocialEventsWrapper::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    // An empty optional says that there is no value to sum, which is not the same as a value of 0.
    LogAppEvent(name, std::nullopt, parameters);
}

void SocialEventsWrapper::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                      const EventParameters& parameters) {
    // Nothing is queued or logged, so an event sent between Init and the completed start is lost
    // for good.
    if (Outside().socialEvents->IsStarted()) {
        Outside().socialEvents->LogAppEvent(name, valueToSum, parameters);
    }
}

void SecondAttributionSettings::Describe(Fields<SecondAttributionSettings>& fields) {
    fields.Add("apiKey", &SecondAttributionSettings::apiKey).Required();
}

void SecondAttributionSettings::OnLoaded() {
    // Both tests are needed: 31 capitals fail on the length, and 32 characters with one small
    // letter or a trailing space fail on the character set.
    if (apiKey.size() != 32 || apiKey.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != std::string::npos) {
        throw DataError(Path() + ": apiKey must be 32 capital letters and digits");
    }
}

std::string SecondAttributionWrapper::ApiKey() {
    return Assets().Load<SecondAttributionSettings>("settings/SecondAttribution")->apiKey;
}

void SecondAttributionWrapper::Connect() {
    Outside().secondAttribution->Connect(ApiKey());
}

void SecondAttributionWrapper::SetConsent(bool hasConsent) {
    Outside().secondAttribution->SetOptedIn(ApiKey(), hasConsent);
}

void SecondAttributionWrapper::TrackCustomEvent(const std::string& name) {
    Outside().secondAttribution->SendEvent(ApiKey(), name);
}

} // namespace KivoGames::Framework::Analytics
