/*
 * Runs advertising on top of the advert network. Init starts the network and a timeout;
 * OnInitialized then creates the adverts, hands over an early consent answer and completes the
 * start-up. GameReadyToStart waits for that and spreads out the first requests. A show request is
 * either refused, with its callback run inside the call, or its callback is attached to the
 * advert's OnComplete. Banner wishes and consent that come before the network's start are
 * remembered and applied afterwards.
 */
#include "framework/ads/mediation_ad_service.h"

#include "engine/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/ads/mediation_ads.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/kivo_framework.h"
#include "framework/kivo_framework_handler.h"
#include "framework/rating/rating_service.h"
#include "providers/adverts/ad_network_manager.h"
#include "providers/providers.h"

namespace KivoGames::Framework::Ads::Mediation {

using namespace engine;
using providers::AdFormat;

namespace {

constexpr float START_TIMEOUT_SECONDS = 8;
// The first requests are spread out, so that they do not compete with the game's loading or with each other.
constexpr float FIRST_INTERSTITIAL_DELAY = 1;
constexpr float FIRST_REWARDED_DELAY = 3;

providers::AdNetwork& Sdk() {
    return *providers::Outside().adverts;
}

void DebugLog(std::string_view message) {
    KivoLog::Log("MediationAdService", message);
}

void OfferRating(bool isPlayerHappy) {
    if (const auto& rating = KivoFrameworkHandler::Instance().RatingService) {
        rating->OnReadyToShowRating(isPlayerHappy);
    }
}

} // namespace

void MediationAdService::Init(const AdUnitDetails& adUnits, Callback onCompleted) {
    onInitCompleted = std::move(onCompleted);
    // Started before the network, so the game gets its answer even if the network never reports
    // back.
    Start(CompleteTimeout(START_TIMEOUT_SECONDS));
    // A repeated Init keeps the existing gate, with its times and its games counter.
    if (!interstitialAdDisplayConditions) {
        interstitialAdDisplayConditions.emplace(KivoFrameworkHandler::Instance().FrameworkSettings);
    }
    rewardedVideoAdUnit = adUnits.RewardedVideoAdUnit.Value();
    bannerAdUnit = adUnits.BannerAdUnit.Value();
    interstitialAdUnit = adUnits.InterstitialAdUnit.Value();

    // Added before StartService, so a start reported from inside that call is not missed.
    Sdk().OnStarted.Add(this, &MediationAdService::OnSdkInitialized);
    Sdk().StartService(Scenes().FindComponent<providers::AdNetworkManager>()->Configuration());
}

Routine MediationAdService::CompleteTimeout(float seconds) {
    co_await Seconds(seconds);
    // Two of these waits share completedReturned: the eight seconds from Init and the zero seconds
    // from OnInitialized. If the network starts after 2 seconds, that wait calls back and the one
    // at 8 seconds only logs.
    if (std::exchange(completedReturned, true)) {
        LogInfo("Completed by Timeout but Game is already fetched!");
        co_return;
    }
    LogInfo("Completed by Timeout!");
    if (onInitCompleted) {
        onInitCompleted();
    }
}

void MediationAdService::OnInitialized() {
    // A handler that was built in place of a lost one runs the start-up again.
    if (std::exchange(isSdkInitialized, true)) {
        return;
    }
    Sdk().LoadAdapters(AdFormat::Banner, {bannerAdUnit});
    Sdk().LoadAdapters(AdFormat::Rewarded, {rewardedVideoAdUnit});
    Sdk().LoadAdapters(AdFormat::Interstitial, {interstitialAdUnit});
    // Binds a copy of the analytics pointer and not `this`, so the listener does not depend on
    // this service's lifetime.
    Sdk().SetImpressionListener(std::bind_front(&OnImpressionTrackedEventBg, kivoAnalytics));
    CreateAdObjects();
    // isSdkInitialized is already true here, so SetConsent passes the answer on instead of only
    // storing it.
    HandOverEarlyConsent();
    // Comes after CreateAdObjects, so the adverts exist when the game's callback runs.
    Start(CompleteTimeout(0));
}

void MediationAdService::OnImpressionTrackedEventBg(const std::shared_ptr<Analytics::KivoAnalytics>& analytics,
                                                    const std::string&, const std::string& impression) {
    analytics->OnImpressionTrackedEvent(impression);
}

void MediationAdService::CreateAdObjects() {
    // An empty ad unit creates no advert, and requests for that format are then refused.
    if (!rewardedVideoAdUnit.empty()) {
        rewardedVideoAd = std::make_unique<MediationRewardedAd>(kivoAnalytics, rewardedVideoAdUnit, true);
        // std::cref forwards to the service's own event instead of a copy, so listeners added to
        // it later are heard, and they stay when RestoreAds makes new adverts.
        rewardedVideoAd->OnAvailabilityChanged.Add(this, std::cref(OnRewardedAvailabilityChanged));
    }
    if (!bannerAdUnit.empty()) {
        bannerAd = std::make_unique<MediationBannerAd>(kivoAnalytics, bannerAdUnit, true);
        bannerAd->OnAdShown.Add(this, std::cref(OnBannerLoaded));
        bannerAd->OnAdFailed.Add(this, std::cref(OnBannerFailed));
    }
    if (!interstitialAdUnit.empty()) {
        interstitialAd = std::make_unique<MediationInterstitialAd>(kivoAnalytics, interstitialAdUnit, true);
        interstitialAd->OnAvailabilityChanged.Add(this, std::cref(OnInterstitialAvailabilityChanged));
    }
}

void MediationAdService::HandOverEarlyConsent() {
    if (!isConsentGiven) {
        return;
    }
    // A start-up waits for the service only in order to ask the player. If it gave up waiting, nobody was asked.
    const bool wasNeverAsked = onInitCompleted && ShouldShowConsent();
    // Only a yes is ever held back; a stored no is handed over in any case. Without an
    // onInitCompleted there was no start-up to ask from, so a yes goes through too.
    if (*isConsentGiven && wasNeverAsked) {
        DebugLog("The service started too late for the player to be asked. No consent is handed over.");
    } else {
        SetConsent(*isConsentGiven);
    }
}

RoutineHandle MediationAdService::GameReadyToStart() {
    // Set here and read after the wait, so a HideBanner in between still cancels the banner.
    bannerShouldShow = true;
    return Start(CRRequestFirstAdverts());
}

void MediationAdService::RestoreAds() {
    if (isSdkInitialized && !bannerAd && !interstitialAd && !rewardedVideoAd) {
        // DestroyAds leaves this flag as it was. Were it still true, ShowBanner would take the new
        // banner for one that is already showing.
        bannerShown = false;
        CreateAdObjects();
        GameReadyToStart();
    }
}

Routine MediationAdService::CRRequestFirstAdverts() {
    co_await Until([&] { return isSdkInitialized; });
    if (bannerAd && bannerShouldShow) {
        ShowBanner();
    }
    // If DestroyAds comes during the wait, the object lives on in destroyedAds with autoFetch off,
    // and AutoFetch then only logs.
    if (const Ref<AdObject> advert = interstitialAd.get()) {
        co_await Seconds(FIRST_INTERSTITIAL_DELAY);
        advert->AutoFetch();
    }
    if (const Ref<AdObject> advert = rewardedVideoAd.get()) {
        // The waits add up: the rewarded request comes 1 + 3 = 4 seconds after the banner, or
        // after 3 when there is no interstitial.
        co_await Seconds(FIRST_REWARDED_DELAY);
        advert->AutoFetch();
    }
}

// An empty result means the advert may show. Without obeysConditions the ads setting and the
// pacing gate are skipped, but a loaded advert is still needed.
std::string_view MediationAdService::InterstitialRefusal(bool obeysConditions) const {
    if (obeysConditions && !KivoFramework::Settings().IsAdsEnabled()) {
        return "Ads are disabled. No interstitial is shown.";
    }
    if (!interstitialAd) {
        return "No registered interstitial ad unit.";
    }
    if (obeysConditions && (!interstitialAdDisplayConditions || !interstitialAdDisplayConditions->AreConditionsMet())) {
        return "Interstitial ad display conditions are not met.";
    }
    return interstitialAd->IsLoaded() ? "" : "Interstitial ad is not loaded yet.";
}

void MediationAdService::PrepareInterstitial(Callback onComplete) {
    DebugLog("Displaying an interstitial ad ...");
    // Hung on OnComplete, so the interval to the next interstitial counts from the end of this
    // one. Forced shows pass through here and count too.
    interstitialAd->OnComplete.Add(this, [this] { interstitialAdDisplayConditions->InterstitialDisplayed(); });
    if (onComplete) {
        interstitialAd->OnComplete.Add(this, std::move(onComplete));
    }
}

void MediationAdService::ShowInterstitial(const std::string& placement, Callback onComplete) {
    if (const std::string_view refusal = InterstitialRefusal(true); !refusal.empty()) {
        DebugLog(refusal);
        OfferRating(true);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The listeners go on only after the refusal check, since a refused request would leave them
    // waiting for a later show, and before Show, so that they cannot miss its end.
    PrepareInterstitial(std::move(onComplete));
    OfferRating(false);
    interstitialAd->Show(placement);
    lastAdShowTime = Time().UnixSeconds();
}

void MediationAdService::ForceToShowInterstitial(Callback onComplete) {
    if (const std::string_view refusal = InterstitialRefusal(false); !refusal.empty()) {
        DebugLog(refusal);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    PrepareInterstitial(std::move(onComplete));
    interstitialAd->Show("");
}

void MediationAdService::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) {
    if (!HasRewardedVideo()) {
        DebugLog(rewardedVideoAd ? "Rewarded video ad is not loaded yet." : "No registered rewarded video ad unit.");
        if (onComplete) {
            // A refused request counts as no reward.
            onComplete(false);
        }
        return;
    }
    DebugLog("Displaying a rewarded video ad ...");
    // The gate exists from Init on, even without an interstitial ad unit, so rewards can always be
    // reported to it.
    rewardedVideoAd->OnComplete.Add(
        this, [this](bool rewarded) { interstitialAdDisplayConditions->RewardedVideoDisplayed(rewarded); });
    if (onComplete) {
        rewardedVideoAd->OnComplete.Add(this, std::move(onComplete));
    }
    rewardedVideoAd->Show(placement);
    lastAdShowTime = Time().UnixSeconds();
}

void MediationAdService::ShowBanner() {
    if (!KivoFramework::Settings().IsAdsEnabled()) {
        DebugLog("Ads are disabled. No banner is shown.");
    } else if (!isSdkInitialized) {
        DebugLog("The banner will show after the SDK's start.");
        // Only notes the wish; CRRequestFirstAdverts calls again once the network has started.
        bannerShouldShow = true;
    } else if (!bannerAd) {
        DebugLog("No registered banner ad unit.");
    } else if (bannerShown) {
        DebugLog("Banner is already showing");
    } else {
        // Records what was asked of the banner, not whether an advert has loaded; loading and
        // retries are the banner's own matter.
        bannerShown = true;
        DebugLog("Showing banner ...");
        bannerAd->Show();
    }
}

void MediationAdService::HideBanner() {
    if (!isSdkInitialized) {
        DebugLog("The banner will no longer show after the SDK's start.");
        // Withdraws the wish. A later GameReadyToStart sets it again.
        bannerShouldShow = false;
    } else if (!bannerAd) {
        DebugLog("No registered banner ad unit.");
    } else if (!bannerShown) {
        DebugLog("Banner is not displayed");
    } else {
        bannerShown = false;
        DebugLog("Hiding banner ...");
        bannerAd->Hide();
    }
}

void MediationAdService::SetConsent(bool consent) {
    // Stored even before the start, for HandOverEarlyConsent to pass on.
    isConsentGiven = consent;
    if (!isSdkInitialized) {
        return;
    }
    if (consent) {
        Sdk().GrantConsent();
    } else {
        Sdk().RevokeConsent();
    }
}

bool MediationAdService::ShouldShowConsent() const {
    // While the network cannot tell whether the law applies, the answer is no.
    return Sdk().ShouldShowConsentDialog() && Sdk().DoesConsentLawApply().value_or(false);
}

int MediationAdService::GetSecondsSinceLastAd() const {
    // Fractions are cut off: 12.9 seconds give 12.
    return lastAdShowTime ? static_cast<int>(Time().UnixSeconds() - *lastAdShowTime) : std::numeric_limits<int>::max();
}

} // namespace KivoGames::Framework::Ads::Mediation
