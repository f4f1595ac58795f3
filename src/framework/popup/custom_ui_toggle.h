#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// Gives the toggle on its object a look: a sprite that changes at once and a background colour that follows.
class CustomUIToggle final : public engine::Component {
public:
    static void Describe(engine::Fields<CustomUIToggle>& fields);

    /// Sets the state without animation.
    void Initialize(bool isToggleOn);
    void SetOn(float duration, float delay);
    void SetOff(float duration, float delay);

    engine::Event<bool> OnValueChanged;

private:
    void OnStart() override;
    void OnToggled(bool isOn);
    engine::Routine ToAnimation(float from, float to, float duration, float delay);
    /// From off at 0 to on at 1.
    void BackgroundColorUpdate(float t);

    engine::Ref<engine::Image> midground;
    engine::Ref<engine::Image> background;
    engine::AssetRef<engine::Sprite> onSprite;
    engine::AssetRef<engine::Sprite> offSprite;
    engine::Color onBG = engine::Color::FromBytes(234, 250, 231);
    engine::Color offBG = engine::Color::FromBytes(243, 243, 243);
};
