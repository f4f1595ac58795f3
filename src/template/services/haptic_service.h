#pragma once

#include "providers/device/haptics.h"
#include "template/services/base_service.h"

namespace KivoGames::HapticSystem {

using providers::HapticType;

/// Plays vibrations while the player's haptics switch is on.
class HapticService final : public BaseService<HapticService> {
public:
    static void Describe(engine::Fields<HapticService>& fields);

    void Initialize() override;
    void DeInitialize() override;

    bool IsHapticEnabled() const { return isHapticEnabled; }
    /// Switching on confirms itself with a pulse.
    void Toggle();

    /// The only one that drops a pulse which follows its last too closely.
    void TriggerHaptic(HapticType type = HapticType::MediumImpact) const;
    /// The only one that ignores the switch.
    static void TriggerHaptic(HapticType type, bool defaultToRegularVibrate);

    void TriggerSelection() const { TriggerHapticIfEnabled(HapticType::Selection); }
    void TriggerSuccess() const { TriggerHapticIfEnabled(HapticType::Success); }
    void TriggerWarning() const { TriggerHapticIfEnabled(HapticType::Warning); }
    void TriggerFailure() const { TriggerHapticIfEnabled(HapticType::Failure); }
    void TriggerLight() const { TriggerHapticIfEnabled(HapticType::LightImpact); }
    void TriggerMedium() const { TriggerHapticIfEnabled(HapticType::MediumImpact); }
    void TriggerHeavy() const { TriggerHapticIfEnabled(HapticType::HeavyImpact); }
    void TriggerDefault() const;
    void TriggerVibrate() const;
    void TriggerAndroid(std::int64_t milliseconds, int amplitude = providers::Haptics::DEFAULT_AMPLITUDE) const;
    void TriggerAndroid(std::span<const std::int64_t> pattern, int repeat) const;
    void TriggerAndroid(std::span<const std::int64_t> pattern, std::span<const int> amplitudes, int repeat) const;
    void TriggeriOS(HapticType type, bool defaultToRegularVibrate = false) const;

    static bool IsAndroid();
    static bool IsiOS();
    static bool IsHapticsSupported();

    engine::Event<bool> OnHapticStatusChanged;

private:
    void TriggerHapticIfEnabled(HapticType type) const;

    bool isHapticEnabled = true;
};

} // namespace KivoGames::HapticSystem
