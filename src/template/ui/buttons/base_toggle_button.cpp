/*
 * Keeps an on or off state and redraws the parts that show it. A click passes through the
 * BaseButton handler, then OnToggle flips the state, raises the matching event and calls
 * UpdateButton. Each update step does nothing when its switch is off or a reference it needs is
 * empty.
 */
#include "template/ui/buttons/base_toggle_button.h"

namespace KivoGames {
using namespace engine;

void BaseToggleButton::Describe(Fields<BaseToggleButton>& fields) {
    fields.Base<BaseButton>();
    fields.Add("buttonIcon", &BaseToggleButton::buttonIcon);
    fields.Add("buttonText", &BaseToggleButton::buttonText);
    fields.Add("useColor", &BaseToggleButton::useColor);
    fields.Add("enabledColor", &BaseToggleButton::enabledColor);
    fields.Add("disabledColor", &BaseToggleButton::disabledColor);
    fields.Add("useIcon", &BaseToggleButton::useIcon);
    fields.Add("enabledIcon", &BaseToggleButton::enabledIcon);
    fields.Add("disabledIcon", &BaseToggleButton::disabledIcon);
    fields.Add("useText", &BaseToggleButton::useText);
    fields.Add("enabledText", &BaseToggleButton::enabledText);
    fields.Add("disabledText", &BaseToggleButton::disabledText);
    fields.Add("useSceneObject", &BaseToggleButton::useSceneObject);
    fields.Add("enabledSceneObject", &BaseToggleButton::enabledSceneObject);
    fields.Add("disabledSceneObject", &BaseToggleButton::disabledSceneObject);
    fields.Add("onToggleOnEvent", &BaseToggleButton::onToggleOnEvent);
    fields.Add("onToggleOffEvent", &BaseToggleButton::onToggleOffEvent);
    fields.Action("Initialize", &BaseToggleButton::Initialize);
}

void BaseToggleButton::Initialize(bool state) {
    SetToggleState(state);
    if (buttonIcon) {
        // Colour and sprite share one image, so either use keeps it visible.
        buttonIcon->Object().SetActive(useIcon || useColor);
    }
    if (buttonText) {
        buttonText->Object().SetActive(useText);
    }
    for (const Ref<SceneObject>& stateObject : {enabledSceneObject, disabledSceneObject}) {
        if (stateObject) {
            // Turns both objects on for now; UpdateButton then hides the one that does not match
            // the state. It does so only when both are assigned, so a single one stays visible in
            // either state.
            stateObject->SetActive(useSceneObject);
        }
    }
    UpdateButton();
}

void BaseToggleButton::OnPointerClick(const PointerEvent& event) {
    // Runs first, so listeners to the click event still see the old state, while those to the
    // toggle events see the new one.
    BaseButton::OnPointerClick(event);
    OnToggle();
}

void BaseToggleButton::OnToggle() {
    SetToggleState(!ToggleState());
    // The state is read back instead of reusing the value just set, because both accessors are
    // virtual and a deriving class may keep it elsewhere. Drawing comes last and so shows a change
    // made by a listener.
    Announce(ToggleState());
    UpdateButton();
}

void BaseToggleButton::UpdateButton() {
    UpdateColor();
    UpdateIcon();
    UpdateText();
    UpdateSceneObject();
}

void BaseToggleButton::UpdateColor() {
    if (useColor && buttonIcon) {
        buttonIcon->color = ToggleState() ? enabledColor : disabledColor;
    }
}

void BaseToggleButton::UpdateIcon() {
    // Both sprites must be there, otherwise the image keeps the one it has in either state.
    if (useIcon && buttonIcon && enabledIcon && disabledIcon) {
        buttonIcon->sprite = ToggleState() ? enabledIcon : disabledIcon;
    }
}

void BaseToggleButton::UpdateText() {
    if (useText && buttonText) {
        buttonText->text = ToggleState() ? enabledText : disabledText;
    }
}

void BaseToggleButton::UpdateSceneObject() {
    if (useSceneObject && enabledSceneObject && disabledSceneObject) {
        enabledSceneObject->SetActive(ToggleState());
        disabledSceneObject->SetActive(!ToggleState());
    }
}

} // namespace KivoGames
