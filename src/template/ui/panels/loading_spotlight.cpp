/*
 * Dresses the loading panel from the settings and animates the shape that closes over the screen
 * and opens again. The panel puts one sprite into two images, and the extension scales these
 * together, so that the coloured copy keeps fitting the hole. The extension has image references
 * of its own, which must point to the same two images as the panel's for this to work.
 */
#include "template/ui/panels/loading_spotlight.h"

#include "engine/tween/motions.h"
#include "template/services/kivo.h"
#include "template/services/kivo_settings.h"

namespace KivoGames::PanelSystem {
using namespace engine;

namespace {

/// At this scale the hole is larger than any screen.
constexpr float OPEN_SCALE = 40;

} // namespace

void LoadingSpotlight::Describe(Fields<LoadingSpotlight>& fields) {
    fields.Base<BasePanel>();
    fields.Add("loadingImage", &LoadingSpotlight::loadingImage).Required();
    fields.Add("coloredLoadingImage", &LoadingSpotlight::coloredLoadingImage).Required();
}

void LoadingSpotlight::OnEnable() {
    BasePanel::OnEnable();
    // Read again on each enabling, so a change of the settings shows the next time. Only the copy
    // is tinted; the other image gives just its shape.
    const KivoSettings& settings = Kivo::Settings();
    loadingImage->sprite = settings.loadingSprite;
    coloredLoadingImage->sprite = settings.loadingSprite;
    coloredLoadingImage->color = settings.loadingColor;
}

void LoadingSpotlight::PreAppear() {
    // The last sibling is drawn over the others, so panels added since the last time do not cover
    // this one.
    Object().SetAsLastSibling();
    // The scene below is on its way out: a tap on it could only start what will never finish.
    SetBlocksRaycasts(true);
}

void MaskFadePanelExtention::Describe(Fields<MaskFadePanelExtention>& fields) {
    fields.Base<PanelExtension>();
    fields.Add("loadingImage", &MaskFadePanelExtention::loadingImage).Required();
    fields.Add("coloredLoadingImage", &MaskFadePanelExtention::coloredLoadingImage).Required();
    fields.Add("backgroundImage", &MaskFadePanelExtention::backgroundImage).Required();
    fields.Add("isVisibleAtStart", &MaskFadePanelExtention::isVisibleAtStart);
}

MaskFadePanelExtention::MaskFadePanelExtention() {
    disappearDelay = 0.3f;
    appearDuration = 0.75f;
    disappearDuration = 1;
}

void MaskFadePanelExtention::ApplyStartState() {
    // Scale 1 is the closed hole, where PlayAppear ends. An appear straight from here therefore
    // shows just its fades; the hole is seen to close once a PlayDisappear has left it at
    // OPEN_SCALE.
    loadingImage->Object().SetLocalScale(1);
    coloredLoadingImage->Object().SetLocalScale(1);
    Object().SetAnchoredPosition({0, 0});
}

Tween MaskFadePanelExtention::PlayAppear(float /*delay*/, float /*duration*/) {
    // The last fade sets the length: it starts at 0.65 s, shortly before the scaling ends at 0.75
    // s, and runs until 1.1 s.
    return Sequence(this)
        .Append(Scale(&loadingImage->Object(), 1, 0.75f).Eased(Ease::OutSine))
        .Join(Scale(&coloredLoadingImage->Object(), 1, 0.75f).Eased(Ease::OutSine))
        .Join(Fade(backgroundImage, 1, 0.3f))
        .Join(Fade(coloredLoadingImage, 1, 0.45f).Delay(0.65f));
}

Tween MaskFadePanelExtention::PlayDisappear(float /*delay*/, float /*duration*/) {
    // Both fades are over before the shapes reach their full scale, so the end of the growth is
    // not seen.
    return Sequence(this)
        .Append(Scale(&loadingImage->Object(), OPEN_SCALE, 1).Delay(0.2f).Eased(Ease::InSine))
        .Join(Scale(&coloredLoadingImage->Object(), OPEN_SCALE, 1).Eased(Ease::InSine))
        .Join(Fade(coloredLoadingImage, 0, 0.45f).Delay(0.1f))
        .Join(Fade(backgroundImage, 0, 0.25f).Delay(0.4f));
}

} // namespace KivoGames::PanelSystem
