#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What buttons and toggles share. When created it makes the graphic on its own object take input. While pressed,
/// everything on it is drawn smaller and darker; its object's own scale is left to the game.
class Pressable : public Component, public IPointerHandler {
public:
    static void Describe(Fields<Pressable>& fields);

    /// Its own switch and those of the groups above it are on.
    bool AcceptsClicks() const;

    bool isInteractable = true;
    bool hasPressedLook = true;
};

class Button final : public Pressable {
public:
    static void Describe(Fields<Button>& fields);

    EventList<> onClick;
};

class Toggle final : public Pressable {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    /// Raises the event only when that is a change.
    void SetOn(bool on);

    EventList<bool> onValueChanged;
    /// Active while the toggle is on.
    Ref<SceneObject> checkMark;

private:
    bool isOn = false;
};

} // namespace engine
