#pragma once

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"

#include <span>
#include <vector>

namespace engine {

/// Adds sounds up for an AudioDevice. Every start, stop and change of volume is a short fade, so that none clicks.
/// The caller keeps its threads apart.
class Mixer {
public:
    static constexpr int FRAMES_PER_SECOND = 44100;

    struct Frame {
        std::int16_t left = 0;
        std::int16_t right = 0;
    };

    /// `sound` must outlive the mixer.
    AudioDevice::Voice Start(std::span<const Frame> sound, double seconds, float volume, bool loops);
    void Adjust(AudioDevice::Voice voice, float volume, bool loops);
    void Stop(AudioDevice::Voice voice);

    /// Overwrites `output` with what is heard next.
    void Fill(std::span<Frame> output);

private:
    struct Playing {
        /// Takes the next frame, at the volume of the moment.
        Vec2 Next();
        bool IsOver() const { return next >= sound.size() || (isStopping && gain == 0); }

        AudioDevice::Voice voice;
        std::span<const Frame> sound;
        std::size_t next;
        float volume;
        bool loops;
        bool isStopping = false;
        float gain = 0;
    };

    Playing* Find(AudioDevice::Voice voice);

    std::vector<Playing> playing;
    std::uint64_t voicesStarted = 0;
};

} // namespace engine
