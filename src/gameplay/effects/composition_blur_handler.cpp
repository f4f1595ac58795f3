/*
 * Drives the blur amount of one material together with the alpha of a list of overlay sprites.
 * Showing and hiding first stop the tweens tagged with this object, then either set the end values
 * directly or start new tweens under the same tag. Overlays are switched on before they fade in,
 * and an animated hide switches them off once they have faded out.
 */
#include "gameplay/effects/composition_blur_handler.h"

#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

namespace {

constexpr std::string_view BLUR_AMOUNT = "_BlurAmount";
constexpr float FULL_BLUR = 4;
constexpr float OVERLAY_DELAY = 0.1f;

} // namespace

void CompositionBlurHandler::Describe(Fields<CompositionBlurHandler>& fields) {
    fields.Add("sprites", &CompositionBlurHandler::sprites);
    fields.Add("material", &CompositionBlurHandler::material).Required();
}

void CompositionBlurHandler::OnCreate() {
    SetAtOnce(0, 0);
    SetOverlaysActive(false);
}

void CompositionBlurHandler::ShowBlur(bool withAnim) {
    // A hide still running would go on pulling the alpha to 0 and switch the overlays off at its
    // end.
    KillTweens(&Object());
    SetOverlaysActive(true);
    if (!withAnim) {
        SetAtOnce(FULL_BLUR, DefaultAlpha);
        return;
    }
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        // The overlays start 0.1 s after the blur, so they finish at 0.6 s and the blur at 0.5 s.
        Fade(sprite, DefaultAlpha, AnimationDuration).Delay(OVERLAY_DELAY).Eased(Ease::OutSine).Id(&Object());
    }
    TweenBlur(FULL_BLUR, Ease::OutSine);
}

void CompositionBlurHandler::HideBlur(bool withAnim) {
    KillTweens(&Object());
    if (!withAnim) {
        SetAtOnce(0, 0);
        return;
    }
    TweenBlur(0, Ease::InSine);
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        Fade(sprite, 0, AnimationDuration).Eased(Ease::InSine).Id(&Object()).OnComplete(this, [sprite] {
            sprite->Object().SetActive(false);
        });
    }
}

void CompositionBlurHandler::BackgroundColorUpdate(float blurAmount) {
    material->SetFloat(BLUR_AMOUNT, blurAmount);
}

void CompositionBlurHandler::SetAtOnce(float blurAmount, float alpha) {
    BackgroundColorUpdate(blurAmount);
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->color.a = alpha;
    }
}

void CompositionBlurHandler::SetOverlaysActive(bool active) {
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->Object().SetActive(active);
    }
}

void CompositionBlurHandler::TweenBlur(float blurAmount, Ease ease) {
    // Reading the material lets a halted blur go on from its present amount, say from 1.5 up to 4.
    const auto get = [this] { return material->GetFloat(BLUR_AMOUNT); };
    const auto set = [this](float amount) { BackgroundColorUpdate(amount); };
    TweenValue<float>(this, get, set, blurAmount, AnimationDuration).Eased(ease).Id(&Object());
}

} // namespace LookCloser
