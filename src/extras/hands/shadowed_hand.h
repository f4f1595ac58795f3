#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace KivoGames {

/// The picture of a hand and of its shadow, which turn, scale and fade as one.
struct ShadowedHand {
    static void Describe(engine::Fields<ShadowedHand>& fields);

    /// Gives each its sprite's size, and both the pivot of the hand's sprite: the fingertip.
    void FitToSprites() const;
    void SetVisible(bool isVisible) const;
    void SetScale(float scale) const;
    /// In the world, in degrees.
    void SetRotation(float degrees) const;

    /// `delay` holds back the hand alone, so that its shadow leaves first.
    void AppendFade(const engine::Sequence& sequence, bool isVisible, float delay = 0) const;
    void AppendScale(const engine::Sequence& sequence, float scale, float seconds) const;

    engine::Ref<engine::Image> handImage;
    engine::Ref<engine::Image> shadowImage;
};

} // namespace KivoGames
