/*
 * Mixes the playing sounds into one stereo stream, frame by frame. Start, Adjust and Stop only
 * record what is wanted; Fill carries it out by letting each entry's gain creep towards its
 * target, and drops entries that are over once the output is full.
 */
#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr float FADE_SECONDS = 0.01f;
// The most that gain may change per frame: 1/441, so a fade between silence and full volume takes
// 441 frames.
constexpr float GAIN_STEP = 1 / (FADE_SECONDS * Mixer::FRAMES_PER_SECOND);

} // namespace

AudioDevice::Voice Mixer::Start(std::span<const Frame> sound, double seconds, float volume, bool loops) {
    const AudioDevice::Voice voice{++voicesStarted};
    // A negative time starts at frame 0, and 0.5 seconds at frame 22050. Without looping, a start
    // past the end is over at once and the next Fill removes it.
    auto first = static_cast<std::size_t>(std::max(0.0, seconds) * FRAMES_PER_SECOND);
    if (loops && !sound.empty()) {
        first %= sound.size();
    }
    playing.push_back({voice, sound, first, volume, loops});
    return voice;
}

void Mixer::Adjust(AudioDevice::Voice voice, float volume, bool loops) {
    if (Playing* found = Find(voice)) {
        found->volume = volume;
        found->loops = loops;
    }
}

void Mixer::Stop(AudioDevice::Voice voice) {
    if (Playing* found = Find(voice)) {
        found->isStopping = true;
    }
}

void Mixer::Fill(std::span<Frame> output) {
    for (Frame& frame : output) {
        Vec2 sum;
        for (Playing& each : playing) {
            if (!each.IsOver()) {
                sum += each.Next();
            }
        }
        // Two samples of 30000 add up to 60000, which would wrap in 16 bits; it is held at 32767.
        sum = glm::clamp(sum, float{INT16_MIN}, float{INT16_MAX});
        frame = {static_cast<std::int16_t>(sum.x), static_cast<std::int16_t>(sum.y)};
    }
    std::erase_if(playing, [](const Playing& each) { return each.IsOver(); });
}

Vec2 Mixer::Playing::Next() {
    // Once the target is within one step, gain lands on it exactly, which IsOver relies on when it
    // compares with 0.
    gain = std::clamp(isStopping ? 0 : Clamp01(volume), gain - GAIN_STEP, gain + GAIN_STEP);
    const Frame frame = sound[next++];
    if (loops && next == sound.size()) {
        next = 0;
    }
    return Vec2(frame.left, frame.right) * gain;
}

Mixer::Playing* Mixer::Find(AudioDevice::Voice voice) {
    const auto found = std::ranges::find(playing, voice, &Playing::voice);
    return found == playing.end() ? nullptr : &*found;
}

} // namespace engine
