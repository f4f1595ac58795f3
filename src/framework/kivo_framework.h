#pragma once

#include "engine/core/event.h"
#include "framework/analytics/progression_data.h"
#include "framework/config/kivo_framework_settings.h"
#include "providers/analytics/event_parameters.h"

class KivoFrameworkDebugOptions;

namespace KivoGames::Framework {

using providers::EventParameters;

/// All that the game sees of the publishing framework. It forwards to the services of the KivoFrameworkHandler, so
/// the framework must have been installed, by the loading scene or by an injector.
class KivoFramework {
public:
    KivoFramework() = delete;

    static KivoFrameworkSettings& Settings();
    /// Relays the advert service's events to those below. The handler calls it when it is created.
    static void Init();

    static engine::Event<bool>& OnRewardedAvailabilityChanged();
    static engine::Event<bool>& OnInterstitialAvailabilityChanged();
    /// With the banner's height, on every load and refresh.
    static engine::Event<float>& OnBannerLoaded();
    /// Also when the banner is hidden.
    static engine::Event<>& OnBannerFailed();

    // A request is always answered, within the call when no advert is shown. The answer is dropped if `owner` is
    // gone by then. `onComplete` may be empty.

    static void ShowInterstitial(const std::string& placement, const engine::Owner* owner, engine::Callback onComplete);
    /// Without asking the display conditions.
    static void ForceToShowInterstitial(const engine::Owner* owner, engine::Callback onComplete);
    static void ShowRewardedVideo(const std::string& placement, const engine::Owner* owner,
                                  std::function<void(bool rewarded)> onComplete);

    static bool HasInterstitial();
    static bool HasRewardedVideo();
    /// A developer's switch: rewarded requests succeed without an advert.
    static bool IsRewardedSkipped();
    static void SetRewardedSkipped(bool isSkipped);

    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerLoaded();
    /// That of the last load. One unit is two UI units.
    static float BannerHeight();

    static void DestroyAds();
    static int GetSecondsSinceLastAd();
    static void OnGameStarted(int level);
    static void OnGamePlayed(bool isSuccessful);

    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, const EventParameters& parameters);

    // A level of a progression is a name, a number and, in most forms, a text.

    static void TrackProgression(const ProgressionData& progressionData);
    static void TrackProgression(ProgressionStatus status, const std::string& statusValue, //
                                 const std::string& name1, int number1, const std::string& text1);
    static void TrackProgression(ProgressionStatus status, const std::string& statusValue,        //
                                 const std::string& name1, int number1, const std::string& text1, //
                                 const std::string& name2, int number2, const std::string& text2);
    static void TrackProgression(ProgressionStatus status, const std::string& statusValue, //
                                 const std::string& name1, int number1,                    //
                                 const std::string& name2, int number2, const std::string& text2);
    static void TrackProgression(ProgressionStatus status, const std::string& statusValue,        //
                                 const std::string& name1, int number1, const std::string& text1, //
                                 const std::string& name2, int number2, const std::string& text2, //
                                 const std::string& name3, int number3, const std::string& text3);
    static void TrackProgression(ProgressionStatus status, const std::string& statusValue,        //
                                 const std::string& name1, int number1, const std::string& text1, //
                                 const std::string& name2, int number2,                           //
                                 const std::string& name3, int number3, const std::string& text3);

    static void TryToShowRating();
    static bool HasInternetReachability();

    /// Made on first use. The developer tools define it.
    static KivoFrameworkDebugOptions& DebugOptions();
};

} // namespace KivoGames::Framework
