/*
 * Hooks one shared callback to the release and enter events on the button's object; the pulse is
 * skipped while there is no haptic service.
 */
#include "template/ui/buttons/kivo_button_haptic.h"

#include "engine/ui/pointer.h"
#include "template/services/haptic_service.h"

void KivoButtonHaptic::OnCreate() {
    const auto pulse = [] {
        if (const auto haptics = KivoGames::HapticSystem::HapticService::Instance()) {
            haptics->TriggerLight();
        }
    };
    const auto trigger = Object().AddComponent<engine::EventTrigger>();
    trigger->onUp.Add(this, pulse);
    trigger->onEnter.Add(this, pulse);
}
