#pragma once

#include "engine/core/routine.h"
#include "providers/device/device_services.h"
#include "providers/device/haptics.h"

namespace providers {

/// Plays every pattern as pulses of a plain rumble motor.
class RumbleHaptics final : public Haptics, public engine::Owner {
public:
    /// Without a motor, nothing is felt.
    explicit RumbleHaptics(RumbleMotor deviceMotor) : motor(std::move(deviceMotor)) {}

    bool IsSupported() const override { return static_cast<bool>(motor); }

    void Play(HapticType type, bool defaultToRegularVibrate) override;
    void Vibrate() override;
    void VibrateDefault() override;
    void VibrateFor(std::int64_t milliseconds, int amplitude) override;
    void VibratePattern(std::span<const std::int64_t> milliseconds, std::span<const int> amplitudes,
                        int repeat) override;

    /// A motor is always ready.
    void PrepareEngine() override {}
    void ReleaseEngine() override { playing.Stop(); }
    void PlayOnEngine(HapticType type, bool defaultToRegularVibrate) override { Play(type, defaultToRegularVibrate); }

private:
    /// A strength of zero is a pause.
    struct Pulse {
        float strength;
        float seconds;
    };

    static std::vector<Pulse> PulsesOf(HapticType type);
    void PlayPulses(std::vector<Pulse> pulses, int repeat = NO_REPEAT);
    engine::Routine CRPlay(std::vector<Pulse> pulses, int repeat);

    RumbleMotor motor;
    engine::RoutineHandle playing;
};

} // namespace providers
