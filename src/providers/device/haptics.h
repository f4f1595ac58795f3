#pragma once

#include "engine/data/codec.h"

#include <cstdint>
#include <span>

namespace providers {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

constexpr auto EnumNames(HapticType) {
    return engine::Names("Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact",
                         "None");
}

/// The device's vibration motor: `Outside().haptics`. A new vibration replaces the running one.
class Haptics {
public:
    /// Amplitudes go from 1 to 255; this one leaves the choice to the device.
    static constexpr int DEFAULT_AMPLITUDE = -1;
    static constexpr int NO_REPEAT = -1;

    virtual ~Haptics() = default;

    virtual bool IsSupported() const = 0;

    /// `defaultToRegularVibrate` asks for a plain vibration on a device that cannot play patterns.
    virtual void Play(HapticType type, bool defaultToRegularVibrate) = 0;
    /// A short plain vibration.
    virtual void Vibrate() = 0;
    /// The long buzz that a device gives when it is asked for nothing in particular.
    virtual void VibrateDefault() = 0;
    virtual void VibrateFor(std::int64_t milliseconds, int amplitude) = 0;
    /// `milliseconds` are the lengths of its stretches. Without `amplitudes` they alternate, silence first.
    /// After the last one it goes on from the position `repeat`.
    virtual void VibratePattern(std::span<const std::int64_t> milliseconds, std::span<const int> amplitudes,
                                int repeat) = 0;

    // The haptics engine of iOS, which is held ready between Prepare and Release.

    virtual void PrepareEngine() = 0;
    virtual void ReleaseEngine() = 0;
    virtual void PlayOnEngine(HapticType type, bool defaultToRegularVibrate) = 0;
};

} // namespace providers
