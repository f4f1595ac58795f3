/*
 * Follows the toggle's value with two visuals. A change reaches OnToggled, which swaps the sprite,
 * starts a routine that moves the background colour, and then passes the value on through
 * OnValueChanged. Initialize sets both visuals directly, without a routine.
 */
#include "framework/popup/custom_ui_toggle.h"

#include "engine/core/game_time.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float CHANGE_DURATION = 0.2f;
constexpr float CHANGE_DELAY = 0.05f;

} // namespace

void CustomUIToggle::Describe(Fields<CustomUIToggle>& fields) {
    fields.Add("midground", &CustomUIToggle::midground).Required();
    fields.Add("background", &CustomUIToggle::background).Required();
    fields.Add("onSprite", &CustomUIToggle::onSprite).Required();
    fields.Add("offSprite", &CustomUIToggle::offSprite).Required();
    fields.Add("onBG", &CustomUIToggle::onBG);
    fields.Add("offBG", &CustomUIToggle::offBG);
}

void CustomUIToggle::OnStart() {
    Get<Toggle>()->onValueChanged.Add(this, &CustomUIToggle::OnToggled);
}

void CustomUIToggle::Initialize(bool isToggleOn) {
    Get<Toggle>()->SetOn(isToggleOn);
    midground->sprite = isToggleOn ? onSprite : offSprite;
    background->color = isToggleOn ? onBG : offBG;
}

void CustomUIToggle::OnToggled(bool isOn) {
    if (isOn) {
        SetOn(CHANGE_DURATION, CHANGE_DELAY);
    } else {
        SetOff(CHANGE_DURATION, CHANGE_DELAY);
    }
    // Runs once the routine is started, not once it is finished, so listeners hear of the new
    // value while the colour is still on its way.
    OnValueChanged(isOn);
}

void CustomUIToggle::SetOn(float duration, float delay) {
    midground->sprite = onSprite;
    Start(ToAnimation(0, 1, duration, delay));
}

void CustomUIToggle::SetOff(float duration, float delay) {
    midground->sprite = offSprite;
    Start(ToAnimation(1, 0, duration, delay));
}

Routine CustomUIToggle::ToAnimation(float from, float to, float duration, float delay) {
    co_await Seconds(delay);
    // With a duration of 0.2 s and frames of 0.08 s the share of time passed runs 0.4, 0.8, 1.2,
    // so the last step can overshoot.
    for (float timer = 0; timer < duration;) {
        timer += Time().Delta();
        BackgroundColorUpdate(std::lerp(from, to, timer / duration));
        co_await NextFrame();
    }
    // Lands on the exact end after an overshoot. With a duration of 0 the loop is skipped and this
    // is the only update.
    BackgroundColorUpdate(to);
}

void CustomUIToggle::BackgroundColorUpdate(float t) {
    background->color = Color::Lerp(offBG, onBG, t);
}
