/*
 * Describes the settings record field by field and offers its main operations: saving, filling in
 * keys from a table and validating. The marks attached in Describe steer other code, which finds
 * the fields through the description: remote marks tell which key overrides a field, validation
 * marks what a release needs. ParseFromCsv and Validate both turn their outcome into a log entry
 * and a bool, so callers need not handle a DataError.
 */
#include "framework/config/kivo_framework_settings.h"

#include "engine/core/log.h"
#include "framework/config/game_keys_import.h"
#include "framework/config/kivo_config_attribute.h"
#include "framework/config/kivo_framework_settings_extension.h"
#include "framework/validation/kivo_validation.h"

using namespace engine;
using namespace KivoGames::Framework;

void KivoFrameworkSettings::Describe(Fields<KivoFrameworkSettings>& fields) {
    using Self = KivoFrameworkSettings;
    using Remote = Config::Attributes::KivoConfigAttribute;
    const Validation::Attributes::KivoRequiredStringAttribute filledIn;
    // Meant for the conversion values, the whole numbers inside AttributionKeys, and so attached
    // to that field alone.
    const Validation::Attributes::KivoRequiredIntAttribute conversionRange({.Min = 0, .Max = 64, .CanBeZero = false});
    const auto addRemote = [&](const char* nameAndKey, auto member) {
        // One text serves as both field name and remote key, so renaming such a field here also
        // changes the key it listens to. No mark in this function asks for JSON, so the values go
        // through SetFromText, which knows text, char, int, float, double and bool fields; a field
        // of another type needs a mark with isJson set.
        fields.Add(nameAndKey, member).Mark(Remote(nameAndKey));
    };

    // Must stay without a remote mark: LoadFrameworkSettings relies on that when it treats a
    // different scene name in the settings file as foreign.
    fields.Add("SceneToLoadOnReady", &Self::SceneToLoadOnReady);
    fields.Add("AppleStoreId", &Self::AppleStoreId);

    fields.Add("AdUnitDetails", &Self::AdUnitDetails).Mark(filledIn);
    fields.Add("TestAdUnitDetails", &Self::TestAdUnitDetails).Mark(filledIn);
    fields.Add("NetworkAAppId", &Self::NetworkAAppId).Mark(filledIn);
    fields.Add("NetworkBAppId", &Self::NetworkBAppId).Mark(filledIn);
    fields.Add("NetworkCAppId", &Self::NetworkCAppId).Mark(filledIn);
    fields.Add("NetworkCAppKey", &Self::NetworkCAppKey).Mark(filledIn);
    fields.Add("NetworkDSdkKey", &Self::NetworkDSdkKey).Mark(filledIn);
    // From here to NetworkIAppId the ids carry no filledIn mark, unlike those of the networks
    // before them and of Network J.
    fields.Add("NetworkEAppId", &Self::NetworkEAppId);
    fields.Add("NetworkFAppId", &Self::NetworkFAppId);
    fields.Add("NetworkGAppId", &Self::NetworkGAppId);
    fields.Add("NetworkGAppSignature", &Self::NetworkGAppSignature);
    fields.Add("NetworkHAppId", &Self::NetworkHAppId);
    fields.Add("NetworkIAppId", &Self::NetworkIAppId);
    fields.Add("NetworkJApplicationIdentifier", &Self::NetworkJApplicationIdentifier).Mark(filledIn);
    // Two marks, because the field holds both texts, such as the app token, and the whole numbers
    // of the conversion list.
    fields.Add("AttributionKeys", &Self::AttributionKeys).Mark(filledIn).Mark(conversionRange);
    fields.Add("GameEventsKeys", &Self::GameEventsKeys).Mark(filledIn);
    fields.Add("SocialAppId", &Self::SocialAppId);

    addRemote("timeBeforeFirstInterstitial", &Self::timeBeforeFirstInterstitial);
    addRemote("interstitialFrequency", &Self::interstitialFrequency);
    addRemote("maxGameCountForInterstitial", &Self::maxGameCountForInterstitial);
    addRemote("delayBetweenRewardedVideoAndInterstitial", &Self::delayBetweenRewardedVideoAndInterstitial);
    addRemote("levelsBeforeFirstInterstitial", &Self::levelsBeforeFirstInterstitial);
    addRemote("isAdsEnabled", &Self::isAdsEnabled);

    // The remote keys of the four rating fields begin with a capital and the field names do not,
    // so addRemote cannot be used for them.
    fields.Add("firstRatingThreshold", &Self::firstRatingThreshold).Mark(Remote("FirstRatingThreshold"));
    fields.Add("appRaterPostponeCooldownInSeconds", &Self::appRaterPostponeCooldownInSeconds)
        .Mark(Remote("AppRaterPostponeCooldownInSeconds"));
    fields.Add("appRaterMinimumNumberOfGamesPlayed", &Self::appRaterMinimumNumberOfGamesPlayed)
        .Mark(Remote("AppRaterMinimumNumberOfGamesPlayed"));
    fields.Add("isAppRaterEnabled", &Self::isAppRaterEnabled).Mark(Remote("IsAppRaterEnabled"));

    addRemote("shouldShowTracking", &Self::shouldShowTracking);
    addRemote("isAppTrackingStartsNative", &Self::isAppTrackingStartsNative);
    addRemote("appTrackingOkButton", &Self::appTrackingOkButton);
    addRemote("appTrackingDontAllowButton", &Self::appTrackingDontAllowButton);
    addRemote("appTrackingMessage", &Self::appTrackingMessage);

    fields.Add("DebugOverrideValues", &Self::DebugOverrideValues);
    fields.Add("NotificationTexts", &Self::NotificationTexts);
    fields.Add("IsNotificationEnabled", &Self::IsNotificationEnabled);
    fields.Add("IsGDPREnabled", &Self::IsGDPREnabled);

    fields.Add("LoadingScreenBackground", &Self::LoadingScreenBackground);
    fields.Add("LogoSprite", &Self::LogoSprite);
    fields.Add("CompanySprite", &Self::CompanySprite);
    fields.Add("ShowLogo", &Self::ShowLogo);

    fields.Add("LogLevel", &Self::LogLevel);
    fields.Add("csvFile", &Self::csvFile);

    addRemote("FreeHintCount", &Self::FreeHintCount);
    addRemote("HasFlyingHint", &Self::HasFlyingHint);
    addRemote("AreControlsSynchronous", &Self::AreControlsSynchronous);
    addRemote("CanShowInMultipleLevel", &Self::CanShowInMultipleLevel);
    addRemote("ShowAdOnWrongClick", &Self::ShowAdOnWrongClick);
    addRemote("ShowAdOnWrongClickCount", &Self::ShowAdOnWrongClickCount);
    addRemote("LevelOrderKey", &Self::LevelOrderKey);
}

void KivoFrameworkSettings::Save() const {
    // A failed write is logged there and not passed back, so the caller gets no sign of it.
    Settings::Extensions::KivoFrameworkSettingsExtension::SaveFrameworkSettings(*this);
}

bool KivoFrameworkSettings::ParseFromCsv() {
    try {
        // The table is parsed in full before the import touches the record. A null asset is passed
        // on as it is, since the parser answers it with a DataError that is caught below. The new
        // keys are in memory only until Save is called.
        Config::ImportGameKeys(*this, Common::KivoCsvParser().Parse(csvFile.get()));
        return true;
    } catch (const DataError& error) {
        LogError("{}", error.what());
        return false;
    }
}

bool KivoFrameworkSettings::Validate() const {
    const Validation::ValidationResult result = Validation::KivoValidationExtension::KivoValidate(this);
    if (result.IsValid()) {
        LogInfo("{} is valid for use.", Name());
        return true;
    }
    // The findings are gathered into one text and logged with a single call, so that they stay
    // together: a line for each name, and under it its messages.
    std::string report = fmt::format("{} is invalid! Please check\n", Name());
    for (const auto& [name, messages] : result.Errors()) {
        report += fmt::format("--{}\n", name);
        for (const std::string& message : messages) {
            report += fmt::format("----{}\n", message);
        }
    }
    LogError("{}", report);
    return false;
}
