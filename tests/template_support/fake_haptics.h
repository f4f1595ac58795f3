#pragma once

#include "providers/device/haptics.h"

#include <fmt/core.h>

#include <utility>

namespace support {

/// A vibration motor that only takes notes: a pattern's name, or the kind of a plain vibration.
class FakeHaptics final : public providers::Haptics {
public:
    bool IsSupported() const override { return true; }
    void Play(providers::HapticType type, bool) override { pulses.emplace_back(engine::NameOf(type)); }
    void Vibrate() override { pulses.emplace_back("plain"); }
    void VibrateDefault() override { pulses.emplace_back("default"); }
    void VibrateFor(std::int64_t milliseconds, int) override { pulses.push_back(fmt::format("{} ms", milliseconds)); }
    void VibratePattern(std::span<const std::int64_t>, std::span<const int>, int) override {
        pulses.emplace_back("pattern");
    }
    void PrepareEngine() override {}
    void ReleaseEngine() override {}
    void PlayOnEngine(providers::HapticType, bool) override { pulses.emplace_back("engine"); }

    /// Those since the last time that this was asked.
    std::vector<std::string> TakePulses() { return std::exchange(pulses, {}); }

private:
    std::vector<std::string> pulses;
};

} // namespace support
