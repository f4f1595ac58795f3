#pragma once

#include "engine/core/math.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// What the player did. The platform sends it at any time; each frame hands it to the UI, and the touches that the
/// UI did not take to the gestures. The first finger down is also the pointer.
class InputState {
public:
    void SendTouch(const Touch& touch);
    /// A mouse moving with no button held.
    void SendHover(Vec2 position);
    /// A whole pinch by `factor` at one point, as from a mouse wheel.
    void SendPinch(Vec2 position, float factor);
    /// Keys go by the names on them: "A", "F1", "Return", "Backspace".
    void SendKey(std::string name, bool isDown);
    void SendText(std::string_view typed);

    /// The frame's input phase.
    void Process();

    Vec2 PointerPosition() const;
    bool IsPointerHeld() const;
    // These hold for one frame.
    bool WasPointerPressed() const;
    bool WasPointerReleased() const;
    bool WasKeyPressed(std::string_view name) const;
    const std::string& TypedText() const;

    /// Whether the platform should also send mouse events for a real finger.
    bool touchesSimulateMouse = true;
};

InputState& Input();

} // namespace engine
