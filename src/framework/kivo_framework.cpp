/*
 * Forwards the game's static calls to the services of the current KivoFrameworkHandler, which is
 * looked up anew for each forwarded call, so a replaced handler needs no rewiring here. Events run
 * the other way: Init hooks the advert service's events and passes them on to events kept in
 * FacadeState, where the game subscribes. The banner's state is noted on the way, so that it can
 * be asked for between events. Requests with a callback tie it to its owner before it reaches the
 * advert service.
 */
#include "framework/kivo_framework.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/ads/ad_service.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/kivo_framework_handler.h"
#include "framework/rating/rating_service.h"

namespace KivoGames::Framework {

using namespace engine;

namespace {

// Kept apart from the handler on purpose: the game's listeners subscribe to these events and not
// to the advert service, so their subscriptions still hold when Init attaches the service of a new
// handler.
struct FacadeState {
    Event<bool> onRewardedAvailabilityChanged;
    Event<bool> onInterstitialAvailabilityChanged;
    Event<float> onBannerLoaded;
    Event<> onBannerFailed;
    bool isBannerLoaded = false;
    float bannerHeight = 0;
    bool isRewardedSkipped = false;
};

FacadeState& State() {
    return PerRun<FacadeState>();
}

// Instance() may build a handler or throw, so even a plain query such as HasInterstitial can do
// either.
Ads::AdService& Adverts() {
    return *KivoFrameworkHandler::Instance().AdsService;
}

Analytics::KivoAnalytics& Hub() {
    return *KivoFrameworkHandler::Instance().AnalyticsService;
}

// Works for both callback types in use, as the result has the type of the argument. An empty
// callback is passed on as null: wrapped, it would look callable to the service, and calling it
// would reach an empty function.
template <class Function>
Function Guarded(const Owner* owner, Function callback) {
    return callback ? Function(WhileAlive(owner, std::move(callback))) : nullptr;
}

} // namespace

KivoFrameworkSettings& KivoFramework::Settings() {
    return *KivoFrameworkHandler::Instance().FrameworkSettings;
}

// Runs for each handler that becomes the instance. The services must have been injected by then,
// since AdsService is used without a check.
void KivoFramework::Init() {
    // The relays end with the handler, so that one built in its place does not double them.
    KivoFrameworkHandler* const handler = &KivoFrameworkHandler::Instance();
    Ads::AdService& adverts = *handler->AdsService;
    adverts.OnRewardedAvailabilityChanged.Add(handler,
                                              [](bool isLoaded) { OnRewardedAvailabilityChanged()(isLoaded); });
    adverts.OnInterstitialAvailabilityChanged.Add(handler,
                                                  [](bool isLoaded) { OnInterstitialAvailabilityChanged()(isLoaded); });
    adverts.OnBannerLoaded.Add(handler, [](float height) {
        // Both values are stored before the event goes out, so a listener that asks IsBannerLoaded
        // or BannerHeight already gets the new answer.
        State().bannerHeight = height;
        State().isBannerLoaded = true;
        OnBannerLoaded()(height);
    });
    adverts.OnBannerFailed.Add(handler, [] {
        // Only the flag changes. The height stays, so BannerHeight still gives that of the last
        // load after a failure.
        State().isBannerLoaded = false;
        OnBannerFailed()();
    });
}

Event<bool>& KivoFramework::OnRewardedAvailabilityChanged() {
    return State().onRewardedAvailabilityChanged;
}

Event<bool>& KivoFramework::OnInterstitialAvailabilityChanged() {
    return State().onInterstitialAvailabilityChanged;
}

Event<float>& KivoFramework::OnBannerLoaded() {
    return State().onBannerLoaded;
}

Event<>& KivoFramework::OnBannerFailed() {
    return State().onBannerFailed;
}

void KivoFramework::ShowInterstitial(const std::string& placement, const Owner* owner, Callback onComplete) {
    Adverts().ShowInterstitial(placement, Guarded(owner, std::move(onComplete)));
}

void KivoFramework::ForceToShowInterstitial(const Owner* owner, Callback onComplete) {
    Adverts().ForceToShowInterstitial(Guarded(owner, std::move(onComplete)));
}

void KivoFramework::ShowRewardedVideo(const std::string& placement, const Owner* owner,
                                      std::function<void(bool)> onComplete) {
    // With the switch on, the advert service is not involved at all: no advert has to be loaded,
    // and the placement is not used.
    if (!IsRewardedSkipped()) {
        Adverts().ShowRewarded(placement, Guarded(owner, std::move(onComplete)));
        return;
    }
    LogInfo("Tester skipped rewarded video.");
    // This answer arrives before ShowRewardedVideo returns, so a caller must have its own state
    // ready before it makes the request.
    if (onComplete) {
        onComplete(true);
    }
}

bool KivoFramework::HasInterstitial() {
    return Adverts().HasInterstitial();
}

// Reports what the service has and takes no account of the skip switch, so it can be false while
// ShowRewardedVideo would still grant the reward.
bool KivoFramework::HasRewardedVideo() {
    return Adverts().HasRewardedVideo();
}

bool KivoFramework::IsRewardedSkipped() {
    return State().isRewardedSkipped;
}

void KivoFramework::SetRewardedSkipped(bool isSkipped) {
    State().isRewardedSkipped = isSkipped;
}

void KivoFramework::ShowBanner() {
    Adverts().ShowBanner();
}

void KivoFramework::HideBanner() {
    OnBannerFailed()();
    Adverts().HideBanner();
}

bool KivoFramework::IsBannerLoaded() {
    return State().isBannerLoaded;
}

// Zero until the first banner of the run has loaded.
float KivoFramework::BannerHeight() {
    return State().bannerHeight;
}

void KivoFramework::DestroyAds() {
    Adverts().DestroyAds();
}

int KivoFramework::GetSecondsSinceLastAd() {
    return Adverts().GetSecondsSinceLastAd();
}

// The level number stops here: the service is told only that a game has started.
void KivoFramework::OnGameStarted(int) {
    Adverts().OnGameStarted();
}

// A lost game counts like a won one, since the flag is not passed on.
void KivoFramework::OnGamePlayed(bool) {
    Adverts().OnGamePlayed();
}

void KivoFramework::TrackEvent(const std::string& eventName) {
    Hub().TrackEvent(eventName);
}

void KivoFramework::TrackEvent(const std::string& eventName, const EventParameters& parameters) {
    Hub().TrackEvent(eventName, parameters);
}

// The other overloads all end here, after packing their arguments into one ProgressionData.
void KivoFramework::TrackProgression(const ProgressionData& progressionData) {
    Hub().TrackProgression(progressionData);
}

void KivoFramework::TrackProgression(ProgressionStatus status, const std::string& statusValue, //
                                     const std::string& name1, int number1, const std::string& text1) {
    // The braces fill ProgressionData by position, so a change to the order of its members has to
    // be followed in each of these overloads.
    TrackProgression({status, statusValue, name1, number1, text1});
}

void KivoFramework::TrackProgression(ProgressionStatus status, const std::string& statusValue,        //
                                     const std::string& name1, int number1, const std::string& text1, //
                                     const std::string& name2, int number2, const std::string& text2) {
    TrackProgression({status, statusValue, name1, number1, text1, name2, number2, text2});
}

void KivoFramework::TrackProgression(ProgressionStatus status, const std::string& statusValue, //
                                     const std::string& name1, int number1,                    //
                                     const std::string& name2, int number2, const std::string& text2) {
    // The empty text holds the place of the first level's missing one. For "world", 2, "level", 5,
    // "boss" the record gets "world", 2, "", "level", 5, "boss"; without the placeholder, "level"
    // would land in the first level's text.
    TrackProgression({status, statusValue, name1, number1, "", name2, number2, text2});
}

void KivoFramework::TrackProgression(ProgressionStatus status, const std::string& statusValue,        //
                                     const std::string& name1, int number1, const std::string& text1, //
                                     const std::string& name2, int number2, const std::string& text2, //
                                     const std::string& name3, int number3, const std::string& text3) {
    TrackProgression({status, statusValue, name1, number1, text1, name2, number2, text2, name3, number3, text3});
}

void KivoFramework::TrackProgression(ProgressionStatus status, const std::string& statusValue,        //
                                     const std::string& name1, int number1, const std::string& text1, //
                                     const std::string& name2, int number2,                           //
                                     const std::string& name3, int number3, const std::string& text3) {
    // Here it is the second level that has no text, and the placeholder keeps name3 from sliding
    // into its place.
    TrackProgression({status, statusValue, name1, number1, text1, name2, number2, "", name3, number3, text3});
}

void KivoFramework::TryToShowRating() {
    KivoFrameworkHandler::Instance().RatingService->TryToShow();
}

// Asks the device and not the handler, so it can be used before the framework is installed.
bool KivoFramework::HasInternetReachability() {
    return Device().hasNetwork;
}

} // namespace KivoGames::Framework
