#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace LookCloser {

/// Frosts the pictures over while there is no question to answer. Each call starts from wherever the last one got.
class CompositionBlurHandler final : public engine::Component {
public:
    static constexpr float AnimationDuration = 0.5f;
    static constexpr float DefaultAlpha = 0.7f;

    static void Describe(engine::Fields<CompositionBlurHandler>& fields);

    void ShowBlur(bool withAnim);
    void HideBlur(bool withAnim);
    void BackgroundColorUpdate(float blurAmount);

private:
    void OnCreate() override;

    void SetAtOnce(float blurAmount, float alpha);
    void SetOverlaysActive(bool active);
    void TweenBlur(float blurAmount, engine::Ease ease);

    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    engine::AssetRef<engine::Material> material;
};

} // namespace LookCloser
