#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_context.h"

namespace engine {

/// What buttons and toggles share. When created it makes the graphic on its own object take input. While pressed,
/// everything on it is drawn smaller and darker; its object's own scale is left to the game.
class Pressable : public UiModifier, public IPointerHandler {
public:
    static void Describe(Fields<Pressable>& fields);

    /// Its own switch and those of the groups above it are on.
    bool AcceptsClicks() const;

    void Modify(UiContext& context) const override;

    bool isInteractable = true;
    bool hasPressedLook = true;

protected:
    void OnCreate() override;
    virtual void OnClicked() = 0;

private:
    /// `Away` is a finger that is still down but has slid off.
    enum class Hold { None, Over, Away };

    void OnDisable() override { SetHold(Hold::None); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { SetHold(Hold::None); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void SetHold(Hold newHold);
    /// From 0 at rest to 1 when pressed.
    float Depth() const;

    Hold hold = Hold::None;
    std::optional<double> releasedAt;
};

class Button final : public Pressable {
public:
    static void Describe(Fields<Button>& fields);

    EventList<> onClick;

private:
    void OnClicked() override { onClick(); }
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
    void OnCreate() override;
    void OnClicked() override { SetOn(!isOn); }
    void ShowState();

    bool isOn = false;
};

} // namespace engine
