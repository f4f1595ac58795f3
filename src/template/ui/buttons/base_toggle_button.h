#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "template/ui/buttons/base_button.h"

namespace KivoGames {

/// A button that is on or off, and shows it by colour, icon, text or a pair of objects. A click flips it even while
/// it is not interactable.
class BaseToggleButton : public BaseButton {
public:
    static void Describe(engine::Fields<BaseToggleButton>& fields);

    virtual bool ToggleState() const { return toggleState; }
    virtual void SetToggleState(bool state) { toggleState = state; }

    /// Sets the state without an event, and hides the parts that it is not told to use.
    virtual void Initialize(bool state);
    virtual void OnToggle();
    virtual void UpdateButton();

    void OnPointerClick(const engine::PointerEvent& event) override;

    engine::EventList<>& OnToggleOnEvent() { return onToggleOnEvent; }
    engine::EventList<>& OnToggleOffEvent() { return onToggleOffEvent; }

    // What an editor should still ask for.
    bool IsButtonIconRequired() const { return (useIcon || useColor) && !buttonIcon; }
    bool IsButtonTextRequired() const { return useText && !buttonText; }

protected:
    void OnEnable() override { UpdateButton(); }

    virtual void UpdateColor();
    virtual void UpdateIcon();
    virtual void UpdateText();
    virtual void UpdateSceneObject();

    /// Raises the event of that state.
    void Announce(bool state) const { (state ? onToggleOnEvent : onToggleOffEvent)(); }

private:
    engine::Ref<engine::Image> buttonIcon;
    engine::Ref<engine::Label> buttonText;

    bool useColor = false;
    engine::Color enabledColor{1, 1, 1, 1};
    engine::Color disabledColor{1, 1, 1, 0.2f};

    bool useIcon = false;
    engine::AssetRef<engine::Sprite> enabledIcon;
    engine::AssetRef<engine::Sprite> disabledIcon;

    bool useText = false;
    std::string enabledText = "ON";
    std::string disabledText = "OFF";

    bool useSceneObject = false;
    engine::Ref<engine::SceneObject> enabledSceneObject;
    engine::Ref<engine::SceneObject> disabledSceneObject;

    engine::EventList<> onToggleOnEvent;
    engine::EventList<> onToggleOffEvent;
    bool toggleState = false;
};

class DefaultToggleButton final : public BaseToggleButton {};

} // namespace KivoGames
