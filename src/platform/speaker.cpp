#include "platform/speaker.h"

#include <SDL.h>
#include <alsa/error.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using engine::Mixer;

/// About 46 ms: music needs no quicker answer, and the card's thread wakes seldom.
constexpr Uint16 FRAMES_PER_BUFFER = 2048;

/// SDL may look for a card through ALSA, which tells standard error of each place where it found none. With no card
/// the game is meant to be silent, and a terminal full of errors would say that something is broken.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

} // namespace

Speaker::~Speaker() {
    if (card.value_or(0) != 0) {
        SDL_CloseAudioDevice(*card);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Speaker::Voice Speaker::Start(const std::string& file, double seconds, float volume, bool loops) {
    if (!Open()) {
        return {};
    }
    const Sound& sound = Load(file);
    const std::scoped_lock lock(mixerMutex);
    return mixer.Start(sound, seconds, volume, loops);
}

void Speaker::Adjust(Voice voice, float volume, bool loops) {
    const std::scoped_lock lock(mixerMutex);
    mixer.Adjust(voice, volume, loops);
}

void Speaker::Stop(Voice voice) {
    const std::scoped_lock lock(mixerMutex);
    mixer.Stop(voice);
}

bool Speaker::Open() {
    if (card) {
        return *card != 0;
    }
    card = 0;
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    const auto fill = [](void* self, Uint8* bytes, int length) {
        Speaker& speaker = *static_cast<Speaker*>(self);
        const std::scoped_lock lock(speaker.mixerMutex);
        speaker.mixer.Fill({reinterpret_cast<Mixer::Frame*>(bytes), length / sizeof(Mixer::Frame)});
    };
    const SDL_AudioSpec wanted{.freq = Mixer::FRAMES_PER_SECOND,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = FRAMES_PER_BUFFER,
                               .callback = fill,
                               .userdata = this};
    card = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (*card == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(*card, 0);
    return true;
}

const Speaker::Sound& Speaker::Load(const std::string& file) {
    if (const auto known = sounds.find(file); known != sounds.end()) {
        return known->second;
    }
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length)) {
        throw std::runtime_error(fmt::format("{}: {}", file, SDL_GetError()));
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> held(bytes, SDL_FreeWAV);
    if (format.freq != Mixer::FRAMES_PER_SECOND || format.format != AUDIO_S16SYS || format.channels != 2) {
        throw std::runtime_error(fmt::format("{}: not 16-bit stereo at {} Hz", file, Mixer::FRAMES_PER_SECOND));
    }
    const auto* frames = reinterpret_cast<const Mixer::Frame*>(bytes);
    return sounds[file] = Sound(frames, frames + length / sizeof(Mixer::Frame));
}

} // namespace platform
