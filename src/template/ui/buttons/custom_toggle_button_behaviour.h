/*
 * Declares a purely visual companion to BaseToggleButton: it listens to that button's events and
 * never changes its state. Initialize jumps to a state, while SetOn and SetOff animate towards
 * one.
 */
#pragma once

#include "template/ui/buttons/base_toggle_button.h"

namespace KivoGames {

/// Makes the toggle button on its object look like a slide switch.
class CustomToggleButtonBehaviour final : public engine::Component {
public:
    static void Describe(engine::Fields<CustomToggleButtonBehaviour>& fields);

    /// Shows the state at once.
    void Initialize(bool state);
    // The event listeners call this without arguments, so the defaults here set the pace of a
    // normal toggle.
    void SetOn(float duration = 0.2f, float delay = 0.05f) { Slide(LookOf(true), duration, delay); }
    void SetOff(float duration = 0.2f, float delay = 0.05f) { Slide(LookOf(false), duration, delay); }

private:
    // One complete end state. The labels are stored by role, so the code that applies it need not
    // ask which state it is.
    struct Look {
        engine::Vec3 ballPosition;
        engine::Color backgroundColor;
        engine::Ref<engine::Label> shownText;
        engine::Ref<engine::Label> hiddenText;
    };

    // Stays empty when the object has no toggle button; the other callbacks check for that.
    void OnCreate() override { baseToggleButton = Get<BaseToggleButton>(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Look LookOf(bool state) const;
    void Slide(const Look& look, float duration, float delay);

    engine::Ref<engine::SceneObject> ball;
    engine::Ref<engine::Image> background;
    // Marks where the ball rests when on; only its position is used.
    engine::Ref<engine::SceneObject> ballOnPosition;
    engine::Ref<engine::SceneObject> ballOffPosition;
    engine::Ref<engine::Label> onText;
    engine::Ref<engine::Label> offText;
    engine::Color onBackgroundColor = engine::Color::FromBytes(234, 250, 231);
    engine::Color offBackgroundColor = engine::Color::FromBytes(243, 243, 243);
    engine::Ref<BaseToggleButton> baseToggleButton;
    /// As Initialize last showed it. Sliding does not change it.
    bool toggleState = false;
};

} // namespace KivoGames
