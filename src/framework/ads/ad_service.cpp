/*
 * Tells the interstitial gate about games, once there is one, and retires adverts: each is
 * destroyed, then moved to destroyedAds.
 */
#include "framework/ads/ad_service.h"

namespace KivoGames::Framework::Ads {

void AdService::OnGameStarted() {
    if (interstitialAdDisplayConditions) {
        interstitialAdDisplayConditions->GameStarted();
    }
}

void AdService::OnGamePlayed() {
    if (interstitialAdDisplayConditions) {
        interstitialAdDisplayConditions->GamePlayed();
    }
}

void AdService::DestroyAds() {
    Retire(std::move(bannerAd));
    Retire(std::move(interstitialAd));
    Retire(std::move(rewardedVideoAd));
}

// An empty slot is skipped, so calling DestroyAds twice keeps nothing twice.
void AdService::Retire(std::unique_ptr<AdObject> advert) {
    if (advert) {
        advert->Destroy();
        destroyedAds.push_back(std::move(advert));
    }
}

} // namespace KivoGames::Framework::Ads
