#pragma once

#include "engine/core/ref.h"
#include "engine/input/touch.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SceneObject;

/// The keys pressed and the text typed in one frame.
struct Keystrokes {
    bool Has(std::string_view key) const { return std::ranges::find(keys, key) != keys.end(); }

    std::vector<std::string> keys;
    std::string text;
};

/// What the player did. The platform sends it at any time; each frame hands it to the UI, and the touches that the
/// UI did not take to the gestures. The first finger down is also the pointer.
class InputState {
public:
    /// A finger on the glass.
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 start;
        bool isOnUi = false;
        bool isPointer = false;
    };

    void SendTouch(const Touch& touch);
    /// A mouse moving with no button held.
    void SendHover(Vec2 position);
    /// A whole pinch by `factor` at one point, as from a mouse wheel.
    void SendPinch(Vec2 position, float factor);
    /// Keys go by the names on them: "A", "F1", "Return", "Backspace".
    void SendKey(std::string name, bool isDown);
    void SendText(std::string_view typed);
    /// Ends the touches sent so far without a tap or a click.
    void CancelTouches();

    /// The frame's input phase.
    void Process();

    std::span<const Finger> Fingers() const { return fingers; }
    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerHeld() const;
    // These hold for one frame.
    bool WasPointerPressed() const { return wasPointerPressed; }
    bool WasPointerReleased() const { return wasPointerReleased; }
    bool WasKeyPressed(std::string_view name) const { return !keyTaker && keystrokes.Has(name); }
    std::string TypedText() const { return keyTaker ? "" : keystrokes.text; }
    /// Whether or not someone has taken them.
    const Keystrokes& AllKeystrokes() const { return keystrokes; }

    /// While there is one, the game hears no key.
    Ref<Owner> keyTaker;

    /// Whether the platform should also send mouse events for a real finger.
    bool touchesSimulateMouse = true;

private:
    struct Hover {
        Vec2 position;
    };
    struct Pinch {
        Vec2 position;
        float factor;
    };
    struct KeyPress {
        std::string name;
    };
    struct Typing {
        std::string text;
    };
    struct Cancellation {};
    using Message = std::variant<Touch, Hover, Pinch, KeyPress, Typing, Cancellation>;

    void Handle(const Touch& touch);
    void Handle(const Hover& hover);
    void Handle(const Pinch& pinch);
    void Handle(const KeyPress& key) { keystrokes.keys.push_back(key.name); }
    void Handle(const Typing& typing) { keystrokes.text += typing.text; }
    void Handle(Cancellation);
    void Begin(const Touch& touch);
    void Continue(Finger& finger, Touch touch);
    static void Route(const Touch& touch, bool isOnUi);

    std::vector<Message> inbox;
    /// What a listener sends while these are handled waits in the inbox for the next frame.
    std::vector<Message> beingHandled;
    std::vector<Finger> fingers;
    Vec2 pointer;
    bool wasPointerPressed = false;
    bool wasPointerReleased = false;
    Keystrokes keystrokes;
    Ref<SceneObject> touchDots;
};

InputState& Input();

} // namespace engine
