/*
 * Turns a click into a sound, a haptic pulse, a log line and an event, the first three of which
 * can be switched off by a field. Whether the button is interactable splits the sequence: sound
 * and pulse come before that check, log line and event after it.
 */
#include "template/ui/buttons/base_button.h"

#include "template/services/haptic_service.h"

namespace KivoGames {
using HapticSystem::HapticType;

void BaseButton::Describe(engine::Fields<BaseButton>& fields) {
    fields.Add("description", &BaseButton::description);
    fields.Add("playClickSound", &BaseButton::playClickSound);
    fields.Add("triggerHaptic", &BaseButton::triggerHaptic);
    fields.Add("logEvent", &BaseButton::logEvent);
    fields.Add("onPointerClickEvent", &BaseButton::onPointerClickEvent);
    fields.Add("onPointerDownEvent", &BaseButton::onPointerDownEvent);
    fields.Add("onPointerUpEvent", &BaseButton::onPointerUpEvent);
    fields.Action("SetInteractable", &BaseButton::SetInteractable);
}

std::string BaseButton::Description() const {
    // The typeid of the object gives the deriving class, so a DefaultButton without a description
    // is logged under its own name.
    return description.empty() ? engine::TypeName(typeid(*this)) : description;
}

void BaseButton::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (playClickSound) {
        PlaySound();
    }
    if (triggerHaptic) {
        TriggerHaptic();
    }
    if (!IsInteractable()) {
        return;
    }
    if (logEvent) {
        LogEvent();
    }
    onPointerClickEvent();
}

void BaseButton::TriggerHaptic() {
    // Without a haptic service the pulse is skipped and the click goes on.
    if (const auto haptics = HapticSystem::HapticService::Instance()) {
        haptics->TriggerHaptic(IsInteractable() ? HapticType::Selection : HapticType::Warning);
    }
}

void BaseButton::LogEvent() {
    engine::LogInfo("Button {}", Description());
}

} // namespace KivoGames
