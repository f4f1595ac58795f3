#pragma once

#include "engine/input/input.h"

#include <cstdint>
#include <string>
#include <vector>

union SDL_Event;

namespace platform {

class Window;

/// Whether a key of the keyboard goes by this name, as the engine hears it.
bool IsKeyName(const std::string& name);

/// Passes fingers, mouse and keyboard on to the engine. The left button is a finger and the wheel is a pinch.
class InputEvents {
public:
    explicit InputEvents(const Window& source) : window(source) {}

    /// Events of other kinds are ignored.
    void Handle(const SDL_Event& event);
    /// Takes back every finger that is down.
    void CancelTouches();

private:
    struct Finger {
        std::int64_t systemId;
        engine::Touch touch;
    };

    void HandleFinger(const SDL_Event& event, engine::TouchPhase phase);
    void HandleMouse(const SDL_Event& event);
    /// Returns false for a finger that is not down.
    bool Send(std::int64_t systemId, engine::TouchPhase phase, engine::Vec2 position);

    const Window& window;
    std::vector<Finger> fingers;
    int nextTouchId = 0;
};

} // namespace platform
