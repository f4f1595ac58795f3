/*
 * Connects the shared advert classes to the mediation SDK. A request first runs the base class's
 * bookkeeping and then goes to the SDK under the object's ad unit; hiding a banner goes the other
 * way round. Results come back later through the SDK's event lists, which the constructors wire to
 * small handlers that feed the base callbacks. The interstitial also starts a timer with each
 * show, so that a show the SDK does not confirm still completes.
 */
#include "framework/ads/mediation_ads.h"

#include "providers/providers.h"

namespace KivoGames::Framework::Ads::Mediation {

using namespace engine;

namespace {

constexpr const char* MEDIATION_NAME = "AdNetwork";
constexpr Vec2 LARGEST_BANNER{320, 50};
constexpr float SHOW_TIMEOUT_SECONDS = 5;

// Looks the SDK up at each use and dereferences the pointer unchecked. The providers must
// therefore be in place before the first advert object is built, because the constructors already
// register events here.
providers::AdNetwork& Sdk() {
    return *providers::Outside().adverts;
}

} // namespace

MediationBannerAd::MediationBannerAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                                     bool fetchesAutomatically)
    : BannerAd(std::move(analytics), MEDIATION_NAME, std::move(unit), fetchesAutomatically) {
    // Virtual calls made in a constructor stop at the class under construction, and the qualified
    // name makes that plain. An override in a further subclass would not run from here.
    MediationBannerAd::RegisterEvents();
}

void MediationBannerAd::Show() {
    BannerAd::Show();
    Sdk().RequestBanner(adUnit, LARGEST_BANNER);
}

void MediationBannerAd::Hide() {
    // TakeDown asks IsShowing, so it runs while the base class still holds the state from before
    // the hide. The SDK's banner is destroyed rather than concealed, which is why Show requests a
    // new one.
    TakeDown();
    BannerAd::Hide();
}

void MediationBannerAd::Destroy() {
    TakeDown();
    BannerAd::Destroy();
}

void MediationBannerAd::TakeDown() const {
    // Without a showing banner there is nothing to destroy, so a Hide or Destroy in that state
    // makes no SDK call.
    if (IsShowing()) {
        Sdk().DestroyBanner(adUnit);
    }
}

void MediationBannerAd::RegisterEvents() {
    BannerAd::RegisterEvents();
    providers::BannerEvents& events = Sdk().banner;
    Listen(events.OnLoaded, this, &MediationBannerAd::OnSdkAdLoaded);
    Listen(events.OnFailed, this, &MediationBannerAd::OnSdkAdFailed);
    Listen(events.OnClicked, this, &MediationBannerAd::OnSdkAdClicked);
}

MediationInterstitialAd::MediationInterstitialAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                                                 bool fetchesAutomatically)
    : KivoInterstitialAd(std::move(analytics), MEDIATION_NAME, std::move(unit), fetchesAutomatically) {
    MediationInterstitialAd::RegisterEvents();
}

void MediationInterstitialAd::Fetch() {
    KivoInterstitialAd::Fetch();
    Sdk().RequestInterstitial(adUnit);
}

void MediationInterstitialAd::Show(const std::string& newPlacement) {
    // Cleared before the SDK call, so that a confirmation from this show cannot be overwritten and
    // one left from the previous show cannot silence the timer.
    shown = false;
    KivoInterstitialAd::Show(newPlacement);
    Sdk().ShowInterstitial(adUnit);
    // An old timer would judge the new show by the flag just cleared. With shows at 0 and 3
    // seconds, the first timer would end at 5 and complete the second show after two seconds
    // instead of five.
    watchdog.Stop();
    watchdog = Start(ShowTimeout(SHOW_TIMEOUT_SECONDS));
}

bool MediationInterstitialAd::IsLoaded() const {
    return Sdk().IsInterstitialReady(adUnit);
}

Routine MediationInterstitialAd::ShowTimeout(float seconds) {
    co_await Seconds(seconds);
    DebugLog(shown ? "Interstitial show timeout: False" : "Interstitial show timeout: True");
    // The flag is read after the wait, not when the timer starts. A confirmed show leaves the
    // timer running, and it then ends here with no more than a log line.
    if (!shown) {
        DebugLog("Interstitial forced to complete after timeout");
        Complete();
    }
}

void MediationInterstitialAd::OnSdkShownEvent() {
    shown = true;
    DebugLog("OnSdkShownEvent");
    OnShowCallback(placement);
}

void MediationInterstitialAd::RegisterEvents() {
    KivoInterstitialAd::RegisterEvents();
    providers::FullScreenEvents& events = Sdk().interstitial;
    Listen(events.OnShown, this, &MediationInterstitialAd::OnSdkShownEvent);
    Listen(events.OnLoaded, this, &MediationInterstitialAd::OnSdkLoadedEvent);
    Listen(events.OnClicked, this, &MediationInterstitialAd::OnSdkClickedEvent);
    Listen(events.OnClosed, this, &MediationInterstitialAd::OnSdkClosedEvent);
    Listen(events.OnExpired, this, &MediationInterstitialAd::OnSdkExpiredEvent);
    Listen(events.OnFailed, this, &MediationInterstitialAd::OnSdkFailedEvent);
}

MediationRewardedAd::MediationRewardedAd(std::shared_ptr<Analytics::KivoAnalytics> analytics, std::string unit,
                                         bool fetchesAutomatically)
    : RewardedVideoAd(std::move(analytics), MEDIATION_NAME, std::move(unit), fetchesAutomatically) {
    MediationRewardedAd::RegisterEvents();
}

void MediationRewardedAd::Fetch() {
    // Besides saving a request, the guard protects the load time. With a request at 10 seconds, a
    // second at 14 and the load at 15, the base class would otherwise measure 1 second instead of
    // 5.
    if (!IsFetching() && !IsLoaded()) {
        RewardedVideoAd::Fetch();
        Sdk().RequestRewarded(adUnit);
    }
}

void MediationRewardedAd::Show(const std::string& newPlacement) {
    // The base class clears the loaded and reward flags, so it goes first; afterwards it could
    // wipe what the SDK had already reported for this show.
    RewardedVideoAd::Show(newPlacement);
    Sdk().ShowRewarded(adUnit);
}

void MediationRewardedAd::OnSdkShownEvent() const {
    DebugLog("OnSdkShownEvent");
    OnShowCallback();
}

void MediationRewardedAd::RegisterEvents() {
    RewardedVideoAd::RegisterEvents();
    providers::RewardedEvents& events = Sdk().rewarded;
    Listen(events.OnLoaded, this, &MediationRewardedAd::OnSdkLoadedEvent);
    Listen(events.OnFailed, this, &MediationRewardedAd::OnSdkFailedEvent);
    Listen(events.OnFailedToPlay, this, &MediationRewardedAd::OnSdkFailedToPlayEvent);
    Listen(events.OnExpired, this, &MediationRewardedAd::OnSdkExpiredEvent);
    Listen(events.OnShown, this, &MediationRewardedAd::OnSdkShownEvent);
    Listen(events.OnClicked, this, &MediationRewardedAd::OnSdkClickedEvent);
    Listen(events.OnClosed, this, &MediationRewardedAd::OnSdkClosedEvent);
    Listen(events.OnLeavingApplication, this, &MediationRewardedAd::OnSdkLeavingApplicationEvent);
    Listen(events.OnReceivedReward, this, &MediationRewardedAd::OnSdkReceivedRewardEvent);
}

} // namespace KivoGames::Framework::Ads::Mediation
