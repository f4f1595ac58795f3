#pragma once

#include "engine/audio/mixer.h"

#include <map>
#include <mutex>
#include <optional>

namespace platform {

/// The machine's sound card, opened when it is first needed. Without one, all is silence.
class Speaker final : public engine::AudioDevice {
public:
    Speaker() = default;
    ~Speaker() override;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    Voice Start(const std::string& file, double seconds, float volume, bool loops) override;
    void Adjust(Voice voice, float volume, bool loops) override;
    void Stop(Voice voice) override;

private:
    using Sound = std::vector<engine::Mixer::Frame>;

    bool Open();
    const Sound& Load(const std::string& file);

    /// Empty until it was tried; zero when there is no card.
    std::optional<std::uint32_t> card;
    std::map<std::string, Sound> sounds;
    /// The card's own thread empties the mixer.
    std::mutex mixerMutex;
    engine::Mixer mixer;
};

} // namespace platform
