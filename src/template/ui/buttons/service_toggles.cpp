/*
 * Ties toggle buttons to the music and haptic services, which hold the on/off state: the buttons
 * keep no copy and ask the service each time.
 */
#include "template/ui/buttons/service_toggles.h"

#include "template/services/haptic_service.h"
#include "template/services/music_service.h"

namespace KivoGames {
using HapticSystem::HapticService;
using MusicSystem::MusicService;

bool ToggleMusicButton::ToggleState() const {
    return MusicService::Instance()->IsMusicEnabled();
}

void ToggleMusicButton::OnPointerClick(const engine::PointerEvent& event) {
    // The service flips before the base handles the click, so a read of ToggleState in there
    // already gives the new value.
    MusicService::Instance()->Toggle();
    BaseToggleButton::OnPointerClick(event);
}

bool ToggleHapticButton::ToggleState() const {
    return HapticService::Instance()->IsHapticEnabled();
}

void ToggleHapticButton::OnPointerClick(const engine::PointerEvent& event) {
    HapticService::Instance()->Toggle();
    BaseToggleButton::OnPointerClick(event);
}

} // namespace KivoGames
