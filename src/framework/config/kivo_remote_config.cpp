/*
 * Takes the settings record through start-up. Init arms a time limit, loads the settings file or
 * writes one from the record, and has the remote service check its dependencies. If these are
 * available, the record's values go in as remote defaults and a fetch starts, whose result is
 * copied into the record and saved. The fetch and the time limit race to Complete, and
 * isInitialized lets only the first one through.
 */
#include "framework/config/kivo_remote_config.h"

#include "engine/application.h"
#include "engine/engine_settings.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/sdk_wrappers.h"
#include "framework/config/kivo_framework_settings_extension.h"
#include "framework/kivo_framework.h"
#include "providers/providers.h"
#include "providers/remote/remote_values.h"

namespace KivoGames::Framework::Config {

using namespace engine;
using namespace Settings::Extensions::KivoFrameworkSettingsExtension;

namespace {

constexpr std::string_view IS_NEW_USER_KEY = "KivoGames.Framework.Config.IsNewUser";
constexpr std::string_view FIRST_OPEN_TIME_KEY = "KivoGames.Framework.Config.FirstOpenTime";
constexpr std::string_view AB_TEST_KEY = "ABTestKey";
constexpr float TIMEOUT_SECONDS = 4;
constexpr double CACHE_SECONDS = 3 * 3600;

providers::RemoteValues& Sdk() {
    return *providers::Outside().remoteValues;
}

} // namespace

bool KivoRemoteConfig::IsNewUser() {
    // An absent key reads as 1, so a fresh install counts as new until Init stores 0.
    return Preferences().GetInt(IS_NEW_USER_KEY, 1) == 1;
}

std::string KivoRemoteConfig::FirstOpenTime() {
    return Preferences().GetString(FIRST_OPEN_TIME_KEY, "0");
}

void KivoRemoteConfig::Init(bool, Callback onDependencyCheck, Callback onCompleteParam) {
    onComplete.Clear();
    if (onCompleteParam) {
        onComplete.Add(this, std::move(onCompleteParam));
    }
    // Started before anything else can fail to answer: if the dependencies are unavailable or the
    // fetch does not return, this is what completes the service.
    Start(CompleteTimeout(TIMEOUT_SECONDS));

    // Read before the key is cleared below. From then on IsNewUser gives false, and only
    // wasFirstLogin still tells the rest of this run that it is the first.
    wasFirstLogin = IsNewUser();
    if (wasFirstLogin) {
        Preferences().SetString(FIRST_OPEN_TIME_KEY, std::to_string(static_cast<std::int64_t>(Time().UnixSeconds())));
        Preferences().SetInt(IS_NEW_USER_KEY, 0);
    }
    if (!LoadFrameworkSettings(*kivoFrameworkSettings)) {
        SaveFrameworkSettings(*kivoFrameworkSettings);
    }
    Sdk().CheckDependencies(this, [this, onDependencyCheck = std::move(onDependencyCheck)](bool areAvailable) {
        OnDependenciesChecked(areAvailable, onDependencyCheck);
    });
}

void KivoRemoteConfig::OnDependenciesChecked(bool areAvailable, const Callback& onDependencyCheck) {
    CloudAnalyticsWrapper::SetUserProperty("custom_first_open_time", FirstOpenTime());
    if (onDependencyCheck) {
        onDependencyCheck();
    }
    CloudAnalyticsWrapper::SetUserProperty("attribution_device_id",
                                           Analytics::AttributionWrapper::GetAttributionDeviceId());
    if (wasFirstLogin) {
        CloudAnalyticsWrapper::SetUserProperty("custom_first_open_version", App().Settings().version);
        KivoFramework::TrackEvent("custom_first_open");
    }
    // The defaults are taken after Init has loaded the file, so they carry the values that the
    // last fetch saved. When the dependencies are not available nothing is fetched here.
    if (areAvailable) {
        Sdk().SetDefaults(GetConfigValues(*kivoFrameworkSettings));
        FetchDataAsync();
    }
}

void KivoRemoteConfig::FetchDataAsync() {
    Sdk().Fetch(CACHE_SECONDS, this, [this] { FetchComplete(); });
}

void KivoRemoteConfig::FetchComplete() {
    // Activation comes first because SetConfigValues copies the values in force, which are the
    // fetched ones only from here on.
    Sdk().Activate();
    SetConfigValues(*kivoFrameworkSettings);
    SaveFrameworkSettings(*kivoFrameworkSettings);
    if (isInitialized) {
        LogInfo("Completed by Fetch but Game is already started!");
    } else {
        Complete();
    }
}

Routine KivoRemoteConfig::CompleteTimeout(float duration) {
    co_await Seconds(duration);
    if (isInitialized) {
        LogInfo("Completed by Timeout but Game is already fetched!");
    } else {
        LogInfo("Completed by Timeout!");
        Complete();
    }
}

void KivoRemoteConfig::Complete() {
    // Set before the listeners run, so that one of them calling GetABKeyValue is already answered
    // by the remote service.
    isInitialized = true;
    onComplete();
    onComplete.Clear();
}

std::string KivoRemoteConfig::GetABKeyValue() const {
    if (isInitialized) {
        return Sdk().Find(AB_TEST_KEY).value_or("");
    }
    // Before completion the answer comes from the record, whose field for this key holds the
    // loaded or built-in value.
    const std::vector<ConfigDetails> defaults = GetDefaultConfigDetails(*kivoFrameworkSettings);
    const auto entry = std::ranges::find(defaults, AB_TEST_KEY, &ConfigDetails::Key);
    return entry == defaults.end() ? "" : entry->Value;
}

} // namespace KivoGames::Framework::Config
