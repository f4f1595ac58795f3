/*
 * Passes requests for vibration to the device's haptics provider, in most cases only while the
 * player's saved switch is on. The provider's engine is prepared in Initialize and released in
 * DeInitialize. The one-argument TriggerHaptic also keeps a minimum gap between its own pulses;
 * the other triggers neither read nor set its time, so they don't wait for it or delay it.
 */
#include "template/services/haptic_service.h"

#include "engine/core/device.h"
#include "engine/core/game_time.h"
#include "providers/providers.h"

namespace KivoGames::HapticSystem {
using namespace engine;

namespace {

// After a pulse at 2.00 seconds, a request at 2.04 is dropped and one at 2.06 plays.
constexpr double LEAST_SECONDS_BETWEEN_PULSES = 0.05;

// Held outside the service object, which lets the const TriggerHaptic update it.
struct Throttle {
    double lastHapticTime = 0;
};

providers::Haptics& Motor() {
    return *providers::Outside().haptics;
}

} // namespace

void HapticService::Describe(Fields<HapticService>& fields) {
    fields.Add("isHapticEnabled", &HapticService::isHapticEnabled)
        .Mark(SaveSystem::SavedAs("Kivo.Haptic.IsHapticEnabled"));
}

void HapticService::Initialize() {
    Motor().PrepareEngine();
}

void HapticService::DeInitialize() {
    Motor().ReleaseEngine();
}

void HapticService::Toggle() {
    // The switch flips before the event and the pulse, so switching off stays silent:
    // TriggerMedium then finds it false.
    isHapticEnabled = !isHapticEnabled;
    OnHapticStatusChanged(isHapticEnabled);
    TriggerMedium();
}

void HapticService::TriggerHaptic(HapticType type) const {
    double& lastHapticTime = PerRun<Throttle>().lastHapticTime;
    if (isHapticEnabled && Time().Now() - lastHapticTime > LEAST_SECONDS_BETWEEN_PULSES) {
        // Two arguments select the static overload, which doesn't look at the switch, so the
        // condition above has to.
        TriggerHaptic(type, false);
        // Noted only when a pulse was sent. Dropped requests therefore don't lengthen the wait,
        // and a steady stream of them still gives pulses.
        lastHapticTime = Time().Now();
    }
}

void HapticService::TriggerHaptic(HapticType type, bool defaultToRegularVibrate) {
    Motor().Play(type, defaultToRegularVibrate);
}

void HapticService::TriggerHapticIfEnabled(HapticType type) const {
    if (isHapticEnabled) {
        TriggerHaptic(type, false);
    }
}

void HapticService::TriggerDefault() const {
    if (isHapticEnabled) {
        Motor().VibrateDefault();
    }
}

void HapticService::TriggerVibrate() const {
    if (isHapticEnabled) {
        Motor().Vibrate();
    }
}

void HapticService::TriggerAndroid(std::int64_t milliseconds, int amplitude) const {
    if (isHapticEnabled) {
        Motor().VibrateFor(milliseconds, amplitude);
    }
}

void HapticService::TriggerAndroid(std::span<const std::int64_t> pattern, int repeat) const {
    // The empty braces select the overload with amplitudes and hand it an empty span; the switch
    // is checked there.
    TriggerAndroid(pattern, {}, repeat);
}

void HapticService::TriggerAndroid(std::span<const std::int64_t> pattern, std::span<const int> amplitudes,
                                   int repeat) const {
    if (isHapticEnabled) {
        Motor().VibratePattern(pattern, amplitudes, repeat);
    }
}

void HapticService::TriggeriOS(HapticType type, bool defaultToRegularVibrate) const {
    if (isHapticEnabled) {
        Motor().PlayOnEngine(type, defaultToRegularVibrate);
    }
}

bool HapticService::IsAndroid() {
    return Device().platform == Platform::Android;
}

bool HapticService::IsiOS() {
    return Device().platform == Platform::IPhone;
}

bool HapticService::IsHapticsSupported() {
    return Motor().IsSupported();
}

} // namespace KivoGames::HapticSystem
