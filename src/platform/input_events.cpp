/*
 * Translates SDL events into engine input. Fingers and the left mouse button meet in Send, which
 * keeps the list of touches that are down, numbers them and drops events for one that is not
 * listed. After CancelTouches has emptied the list, moves and releases of those fingers are
 * therefore ignored until they press again.
 */
#include "platform/input_events.h"

#include "platform/window.h"

#include <SDL.h>

#include <cmath>

namespace platform {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

// Shares the list with real fingers, so it must differ from their ids.
constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::min();
constexpr float ZOOM_PER_NOTCH = 1.15f;

} // namespace

bool IsKeyName(const std::string& name) {
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

void InputEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
        return HandleFinger(event, TouchPhase::Began);
    case SDL_FINGERMOTION:
        return HandleFinger(event, TouchPhase::Moved);
    case SDL_FINGERUP:
        return HandleFinger(event, TouchPhase::Ended);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return HandleMouse(event);
    case SDL_MOUSEWHEEL:
        // Two notches one way give 1.15 * 1.15 = 1.3225, and two back give the inverse, so they
        // cancel out.
        return Input().SendPinch(window.ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)),
                                 std::pow(ZOOM_PER_NOTCH, event.wheel.preciseY));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat) {
            Input().SendKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        }
        return;
    case SDL_TEXTINPUT:
        return Input().SendText(event.text.text);
    default:
        return;
    }
}

void InputEvents::CancelTouches() {
    // Send erases a cancelled finger, which is what ends this loop. It takes the position by
    // value, so the erasing does not touch it.
    while (!fingers.empty()) {
        Send(fingers.back().systemId, TouchPhase::Cancelled, fingers.back().touch.position);
    }
}

void InputEvents::HandleFinger(const SDL_Event& event, TouchPhase phase) {
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives fractions from the top left, and y is turned to grow upwards: (0.5, 0.25) on
        // 1080 by 1920 becomes (540, 1440).
        Send(event.tfinger.fingerId, phase, Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(window.PixelSize()));
    }
}

void InputEvents::HandleMouse(const SDL_Event& event) {
    // A mouse event that stands for a real finger only moves the pointer: the finger is a touch already.
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = window.ToScreen(Vec2(event.motion.x, event.motion.y));
        const bool isFinger = event.motion.which == SDL_TOUCH_MOUSEID;
        if (isFinger ? Input().touchesSimulateMouse : !Send(MOUSE_FINGER, TouchPhase::Moved, position)) {
            Input().SendHover(position);
        }
    } else if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        Send(MOUSE_FINGER, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
             window.ToScreen(Vec2(event.button.x, event.button.y)));
    }
}

bool InputEvents::Send(std::int64_t systemId, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Began) {
        // Its release may have gone to another window.
        Send(systemId, TouchPhase::Cancelled, position);
        // Each press gets a new touch id, even when the system uses a finger's id again.
        fingers.push_back({systemId, {.id = nextTouchId++}});
    }
    const auto finger = std::ranges::find(fingers, systemId, &Finger::systemId);
    if (finger == fingers.end()) {
        return false;
    }
    finger->touch.phase = phase;
    finger->touch.position = position;
    Input().SendTouch(finger->touch);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        fingers.erase(finger);
    }
    return true;
}

} // namespace platform
