/*
 * Shows, hides and sizes an image strip according to the banner's state. While enabled it listens
 * to the framework's loaded and failed events, and on start it reads the current state once, as a
 * banner may have loaded before the subscription existed.
 */
#include "gameplay/screen/banner_background_handler.h"

#include "framework/kivo_framework.h"
#include "gameplay/screen/widgets/safe_area_editor_simulation.h"

namespace LookCloser {

using namespace engine;
using KivoGames::Framework::KivoFramework;

void BannerBackgroundHandler::Describe(Fields<BannerBackgroundHandler>& fields) {
    fields.Add("backgroundImage", &BannerBackgroundHandler::backgroundImage).Required();
}

void BannerBackgroundHandler::OnStart() {
    if (KivoFramework::IsBannerLoaded()) {
        KivoFramework_OnBannerLoaded(KivoFramework::BannerHeight());
    } else {
        KivoFramework_OnBannerFailed();
        // Passing the strip's own height leaves it as it is, apart from the 70 that SetHeight adds
        // on an iPhone X.
        SetHeight(backgroundImage->Object().SizeDelta().y);
    }
}

void BannerBackgroundHandler::OnEnable() {
    KivoFramework::OnBannerLoaded().Add(this, &BannerBackgroundHandler::KivoFramework_OnBannerLoaded);
    KivoFramework::OnBannerFailed().Add(this, &BannerBackgroundHandler::KivoFramework_OnBannerFailed);
}

void BannerBackgroundHandler::OnDisable() {
    KivoFramework::OnBannerLoaded().RemoveAll(this);
    KivoFramework::OnBannerFailed().RemoveAll(this);
}

void BannerBackgroundHandler::KivoFramework_OnBannerLoaded(float height) {
    backgroundImage->Object().SetActive(true);
    // The strip is twice the reported height: a banner of 50 gives 100, or 170 where SetHeight
    // adds its 70.
    SetHeight(2 * height);
}

void BannerBackgroundHandler::KivoFramework_OnBannerFailed() {
    backgroundImage->Object().SetActive(false);
}

void BannerBackgroundHandler::SetHeight(float height) {
    SceneObject& strip = backgroundImage->Object();
    strip.SetSizeDelta({strip.SizeDelta().x, SafeAreaEditorSimulation::IsIPhoneX() ? height + 70 : height});
}

} // namespace LookCloser
