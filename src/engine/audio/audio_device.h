#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The sound card. It is only ever told what to do, so nothing in a game can depend on whether there is one.
class AudioDevice {
public:
    /// Names one playing of a sound.
    enum class Voice : std::uint64_t {};

    virtual ~AudioDevice() = default;

    /// Plays a WAV file from that many seconds in. Throws when the file cannot be read.
    virtual Voice Start(const std::string& file, double seconds, float volume, bool loops) = 0;

    // These ignore a voice that has ended.

    virtual void Adjust(Voice voice, float volume, bool loops) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace engine
