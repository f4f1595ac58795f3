/*
 * Draws a toggle button's state as a sliding knob, a background colour and two labels that fade
 * into each other. OnStart places everything at once from the button's current state; after that
 * the button's toggle events start the tweens. LookOf supplies the target for both ways, so they
 * end in the same picture.
 */
#include "template/ui/buttons/custom_toggle_button_behaviour.h"

#include "engine/tween/motions.h"

namespace KivoGames {
using namespace engine;

namespace {

/// The labels have changed over before the knob arrives.
constexpr float LABEL_SHARE_OF_DURATION = 0.65f;

} // namespace

void CustomToggleButtonBehaviour::Describe(Fields<CustomToggleButtonBehaviour>& fields) {
    fields.Add("ball", &CustomToggleButtonBehaviour::ball).Required();
    fields.Add("background", &CustomToggleButtonBehaviour::background).Required();
    fields.Add("ballOnPosition", &CustomToggleButtonBehaviour::ballOnPosition).Required();
    fields.Add("ballOffPosition", &CustomToggleButtonBehaviour::ballOffPosition).Required();
    fields.Add("onText", &CustomToggleButtonBehaviour::onText).Required();
    fields.Add("offText", &CustomToggleButtonBehaviour::offText).Required();
    fields.Add("onBackgroundColor", &CustomToggleButtonBehaviour::onBackgroundColor);
    fields.Add("offBackgroundColor", &CustomToggleButtonBehaviour::offBackgroundColor);
}

void CustomToggleButtonBehaviour::Initialize(bool state) {
    toggleState = state;
    const Look look = LookOf(toggleState);
    ball->SetLocalPosition(look.ballPosition);
    background->color = look.backgroundColor;
    // Both labels stay active and differ only in alpha, which is what Slide fades later.
    look.shownText->color.a = 1;
    look.hiddenText->color.a = 0;
}

void CustomToggleButtonBehaviour::OnEnable() {
    if (baseToggleButton) {
        // Added on enabling and removed on disabling under the same owner, so that repeated
        // enabling does not make one toggle start several slides.
        baseToggleButton->OnToggleOnEvent().Add(this, [this] { SetOn(); });
        baseToggleButton->OnToggleOffEvent().Add(this, [this] { SetOff(); });
    }
}

void CustomToggleButtonBehaviour::OnStart() {
    if (baseToggleButton) {
        Initialize(baseToggleButton->ToggleState());
    }
}

void CustomToggleButtonBehaviour::OnDisable() {
    if (baseToggleButton) {
        baseToggleButton->OnToggleOnEvent().RemoveAll(this);
        baseToggleButton->OnToggleOffEvent().RemoveAll(this);
    }
}

CustomToggleButtonBehaviour::Look CustomToggleButtonBehaviour::LookOf(bool state) const {
    // The markers are read on each call, so moving one takes effect at the next change. Their
    // local positions are given to the ball as they are, so all three need the same parent space.
    return state ? Look{ballOnPosition->LocalPosition(), onBackgroundColor, onText, offText}
                 : Look{ballOffPosition->LocalPosition(), offBackgroundColor, offText, onText};
}

void CustomToggleButtonBehaviour::Slide(const Look& look, float duration, float delay) {
    Tint(background, look.backgroundColor, duration).Delay(delay);
    MoveLocal(ball, look.ballPosition, duration).Eased(Ease::OutCubic).Delay(delay);
    // With the default duration of 0.2 and delay of 0.05, the labels finish at 0.18 and the ball
    // at 0.25.
    Fade(look.shownText, 1, duration * LABEL_SHARE_OF_DURATION).Delay(delay);
    Fade(look.hiddenText, 0, duration * LABEL_SHARE_OF_DURATION).Delay(delay);
}

} // namespace KivoGames
