#pragma once

#include "engine/render/sprite.h"
#include "framework/config/settings_records.h"
#include "framework/kivo_log.h"

/// The one record that configures the framework and a few options of the game. It is the shipped asset, overwritten
/// at start-up by the settings file and then by remote values, so read a value when it is needed and do not keep it.
struct KivoFrameworkSettings final : engine::Asset {
    using PlatformString = KivoGames::Framework::Settings::KivoPlatformSpecificString;

    static constexpr std::string_view RESOURCE_NAME = "KivoFrameworkSettings";

    static void Describe(engine::Fields<KivoFrameworkSettings>& fields);

    /// Writes the settings file.
    void Save() const;
    /// Fills the ids and keys from `csvFile`. A missing or malformed table is logged, changes nothing and gives false.
    bool ParseFromCsv();
    /// Logs whether all that a release needs is filled in.
    bool Validate() const;

    float TimeBeforeFirstInterstitial() const { return timeBeforeFirstInterstitial; }
    float InterstitialFrequency() const { return interstitialFrequency; }
    int MaxGameCountForInterstitial() const { return maxGameCountForInterstitial; }
    float DelayBetweenRewardedVideoAndInterstitial() const { return delayBetweenRewardedVideoAndInterstitial; }
    int LevelsBeforeFirstInterstitial() const { return levelsBeforeFirstInterstitial; }
    bool IsAdsEnabled() const { return isAdsEnabled; }
    int FirstRatingThreshold() const { return firstRatingThreshold; }
    int AppRaterPostponeCooldownInSeconds() const { return appRaterPostponeCooldownInSeconds; }
    int AppRaterMinimumNumberOfGamesPlayed() const { return appRaterMinimumNumberOfGamesPlayed; }
    bool IsAppRaterEnabled() const { return isAppRaterEnabled; }
    bool ShouldShowTracking() const { return shouldShowTracking; }
    bool IsAppTrackingStartsNative() const { return isAppTrackingStartsNative; }
    const std::string& AppTrackingOkButton() const { return appTrackingOkButton; }
    const std::string& AppTrackingDontAllowButton() const { return appTrackingDontAllowButton; }
    const std::string& AppTrackingMessage() const { return appTrackingMessage; }

    std::string SceneToLoadOnReady;
    std::string AppleStoreId;

    KivoGames::Framework::Ads::AdUnitDetails AdUnitDetails;
    KivoGames::Framework::Ads::AdUnitDetails TestAdUnitDetails;
    PlatformString NetworkAAppId;
    PlatformString NetworkBAppId;
    PlatformString NetworkCAppId;
    std::string NetworkCAppKey;
    std::string NetworkDSdkKey;
    PlatformString NetworkEAppId;
    PlatformString NetworkFAppId;
    PlatformString NetworkGAppId;
    PlatformString NetworkGAppSignature;
    PlatformString NetworkHAppId;
    PlatformString NetworkIAppId;
    PlatformString NetworkJApplicationIdentifier;
    KivoGames::Framework::AttributionKeys AttributionKeys;
    KivoGames::Framework::GameEventsKeys GameEventsKeys;
    std::string SocialAppId;

    // Times are in seconds.
    float timeBeforeFirstInterstitial = 10;
    float interstitialFrequency = 30;
    int maxGameCountForInterstitial = 3;
    float delayBetweenRewardedVideoAndInterstitial = 5;
    int levelsBeforeFirstInterstitial = 3;
    bool isAdsEnabled = true;

    int firstRatingThreshold = 1;
    int appRaterPostponeCooldownInSeconds = 86400;
    int appRaterMinimumNumberOfGamesPlayed = 5;
    bool isAppRaterEnabled = true;

    bool shouldShowTracking = false;
    bool isAppTrackingStartsNative = false;
    std::string appTrackingOkButton = "OK";
    std::string appTrackingDontAllowButton = "Don't Allow";
    std::string appTrackingMessage = "Tracking helps us improve our products";

    std::vector<KivoGames::Framework::ConfigDetails> DebugOverrideValues;
    std::vector<KivoGames::Framework::NotificationText> NotificationTexts;
    bool IsNotificationEnabled = false;
    bool IsGDPREnabled = false;

    engine::Color LoadingScreenBackground{0.254f, 0.509f, 0.894f, 1};
    engine::AssetRef<engine::Sprite> LogoSprite;
    engine::AssetRef<engine::Sprite> CompanySprite;
    bool ShowLogo = false;

    KivoGames::Framework::KivoLogLevel LogLevel = KivoGames::Framework::KivoLogLevel::DEBUG;
    engine::AssetRef<KivoGames::Framework::TextAsset> csvFile;

    int FreeHintCount = 0;
    bool HasFlyingHint = true;
    bool AreControlsSynchronous = false;
    bool CanShowInMultipleLevel = true;
    bool ShowAdOnWrongClick = false;
    int ShowAdOnWrongClickCount = 5;
    std::string LevelOrderKey = "LevelSetupTestF";
};
