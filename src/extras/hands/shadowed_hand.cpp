/*
 * Applies each change to the hand and its shadow together, either at once or as tweens added to
 * the caller's sequence. The shadow counts as visible at a lower alpha than the hand, and both
 * ways of showing it use the same value.
 */
#include "extras/hands/shadowed_hand.h"

#include "engine/tween/motions.h"

namespace KivoGames {

using namespace engine;

namespace {

constexpr float SHADOW_ALPHA = 0.25f;
constexpr float FADE_SECONDS = 0.15f;

} // namespace

void ShadowedHand::Describe(Fields<ShadowedHand>& fields) {
    fields.Add("handImage", &ShadowedHand::handImage).Required();
    fields.Add("shadowImage", &ShadowedHand::shadowImage).Required();
}

void ShadowedHand::FitToSprites() const {
    for (const Ref<Image>& image : {handImage, shadowImage}) {
        image->SetNativeSize();
        if (handImage->sprite) {
            // With a common pivot, both scale and turn about the same point. Without a hand sprite
            // there is none to read, and the pivots stay as they are.
            image->Object().SetPivot(handImage->sprite->pivot);
        }
    }
}

void ShadowedHand::SetVisible(bool isVisible) const {
    // Only the alpha changes, so a tint on either image is kept.
    handImage->color.a = isVisible ? 1 : 0;
    shadowImage->color.a = isVisible ? SHADOW_ALPHA : 0;
}

void ShadowedHand::SetScale(float scale) const {
    handImage->Object().SetLocalScale(scale);
    shadowImage->Object().SetLocalScale(scale);
}

void ShadowedHand::SetRotation(float degrees) const {
    const Quat rotation = FromEuler({0, 0, degrees});
    handImage->Object().SetRotation(rotation);
    shadowImage->Object().SetRotation(rotation);
}

void ShadowedHand::AppendFade(const Sequence& sequence, bool isVisible, float delay) const {
    // With a delay of 0.2, the shadow is gone after 0.15 seconds, while the hand fades from 0.2 to
    // 0.35.
    sequence.Append(Fade(handImage, isVisible ? 1 : 0, FADE_SECONDS).Delay(delay))
        .Join(Fade(shadowImage, isVisible ? SHADOW_ALPHA : 0, FADE_SECONDS));
}

void ShadowedHand::AppendScale(const Sequence& sequence, float scale, float seconds) const {
    sequence.Append(Scale(&handImage->Object(), scale, seconds)).Join(Scale(&shadowImage->Object(), scale, seconds));
}

} // namespace KivoGames
