#pragma once

#include "engine/ui/button.h"

namespace KivoGames {

/// Adds a sound hook, a haptic pulse, a log line and events to the Button on its object.
class BaseButton : public engine::Component, public engine::IPointerHandler {
public:
    static void Describe(engine::Fields<BaseButton>& fields);

    /// What the log calls it: its class, unless scene data says otherwise.
    std::string Description() const;
    bool IsInteractable() const { return button->isInteractable; }

    engine::EventList<>& OnPointerClickEvent() { return onPointerClickEvent; }
    engine::EventList<>& OnPointerDownEvent() { return onPointerDownEvent; }
    engine::EventList<>& OnPointerUpEvent() { return onPointerUpEvent; }

    /// While it is not interactable a click gives a warning pulse, and neither the log line nor the event.
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent&) override { onPointerDownEvent(); }
    void OnPointerUp(const engine::PointerEvent&) override { onPointerUpEvent(); }

    virtual void SetActive(bool isActive = true) { Object().SetActive(isActive); }
    virtual void SetInteractable(bool isInteractable = true) { button->isInteractable = isInteractable; }

    /// The template has no sounds.
    virtual void PlaySound() {}
    /// A selection pulse, or a warning one while the button is not interactable.
    virtual void TriggerHaptic();
    virtual void LogEvent();

protected:
    void OnCreate() override { button = Get<engine::Button>(); }

private:
    std::string description;
    bool playClickSound = true;
    bool triggerHaptic = true;
    bool logEvent = true;
    engine::EventList<> onPointerClickEvent;
    engine::EventList<> onPointerDownEvent;
    engine::EventList<> onPointerUpEvent;
    engine::Ref<engine::Button> button;
};

class DefaultButton final : public BaseButton {};

} // namespace KivoGames
