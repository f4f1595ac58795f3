/*
 * Opens haptic device 0 once, in the constructor, and keeps it in a Motor whose presence means
 * that rumble works.
 */
#include "platform/rumble.h"

#include <SDL.h>

namespace platform {

struct Rumble::Motor {
    ~Motor() {
        if (device) {
            SDL_HapticClose(device);
        }
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    SDL_Haptic* device = nullptr;
};

Rumble::Rumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return;
    }
    // Made before the device is opened, so that its destructor also ends the subsystem when a step
    // below fails.
    motor = std::make_unique<Motor>();
    motor->device = SDL_HapticOpen(0);
    if (!motor->device || SDL_HapticRumbleInit(motor->device) != 0) {
        motor.reset();
    }
}

// Defined here because unique_ptr needs the complete Motor to delete it.
Rumble::~Rumble() = default;

void Rumble::Play(float strength, std::chrono::milliseconds duration) {
    if (motor && duration.count() > 0) {
        SDL_HapticRumblePlay(motor->device, strength, static_cast<Uint32>(duration.count()));
    }
}

void Rumble::Stop() {
    if (motor) {
        SDL_HapticRumbleStop(motor->device);
    }
}

} // namespace platform
