/*
 * Turns named haptics, single vibrations and timed patterns into lists of pulses and plays them on
 * the motor. Each request ends at PlayPulses, which stops the running routine before it starts
 * CRPlay with the new list, so that two patterns never compete for the motor.
 */
#include "providers/device/rumble_haptics.h"

namespace providers {

using namespace engine;

namespace {

float StrengthOf(int amplitude) {
    // The default is -1 and has to be caught before the clamp, which would make it 0, a silence.
    // An amplitude of 51 gives 0.2.
    return amplitude == Haptics::DEFAULT_AMPLITUDE ? 0.7f : Clamp01(static_cast<float>(amplitude) / 255);
}

float SecondsOf(std::int64_t milliseconds) {
    return static_cast<float>(std::max<std::int64_t>(milliseconds, 0)) / 1000;
}

} // namespace

std::vector<RumbleHaptics::Pulse> RumbleHaptics::PulsesOf(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return {{0.2f, 0.015f}};
    case HapticType::Success:
        return {{0.4f, 0.03f}, {0, 0.06f}, {0.8f, 0.05f}};
    case HapticType::Warning:
        return {{0.8f, 0.05f}, {0, 0.08f}, {0.4f, 0.03f}};
    case HapticType::Failure:
        return {{0.7f, 0.04f}, {0, 0.05f}, {0.7f, 0.04f}, {0, 0.05f}, {1, 0.07f}};
    case HapticType::LightImpact:
        return {{0.3f, 0.025f}};
    case HapticType::MediumImpact:
        return {{0.6f, 0.035f}};
    case HapticType::HeavyImpact:
        return {{1, 0.06f}};
    case HapticType::None:
        break;
    }
    // PlayPulses ignores an empty list, so None does not cut off a running pattern.
    return {};
}

void RumbleHaptics::Play(HapticType type, bool) {
    PlayPulses(PulsesOf(type));
}

void RumbleHaptics::Vibrate() {
    VibrateFor(50, DEFAULT_AMPLITUDE);
}

void RumbleHaptics::VibrateDefault() {
    VibrateFor(400, DEFAULT_AMPLITUDE);
}

void RumbleHaptics::VibrateFor(std::int64_t milliseconds, int amplitude) {
    PlayPulses({{StrengthOf(amplitude), SecondsOf(milliseconds)}});
}

void RumbleHaptics::VibratePattern(std::span<const std::int64_t> milliseconds, std::span<const int> amplitudes,
                                   int repeat) {
    std::vector<Pulse> pulses;
    for (std::size_t i = 0; i < milliseconds.size(); ++i) {
        // Used where `amplitudes` has no entry, even past the end of a shorter list. With none at
        // all, {100, 200} is 0.1 seconds of silence, then 0.2 seconds at 0.7.
        const int alternating = i % 2 == 0 ? 0 : DEFAULT_AMPLITUDE;
        pulses.push_back({StrengthOf(i < amplitudes.size() ? amplitudes[i] : alternating), SecondsOf(milliseconds[i])});
    }
    PlayPulses(std::move(pulses), repeat);
}

void RumbleHaptics::PlayPulses(std::vector<Pulse> pulses, int repeat) {
    if (IsSupported() && !pulses.empty()) {
        playing.Stop();
        playing = Start(CRPlay(std::move(pulses), repeat));
    }
}

// Takes the list by value, so that the coroutine's frame owns it across the waits.
Routine RumbleHaptics::CRPlay(std::vector<Pulse> pulses, int repeat) {
    for (std::size_t i = 0; i < pulses.size();) {
        motor(pulses[i].strength, pulses[i].seconds);
        co_await Seconds(pulses[i].seconds, Clock::Unscaled);
        // With three pulses and a repeat of 1, the order is 0, 1, 2, 1, 2 and so on until the
        // routine is stopped. A repeat of 3 or more ends the loop.
        if (++i == pulses.size() && repeat >= 0) {
            i = static_cast<std::size_t>(repeat);
        }
    }
}

} // namespace providers
