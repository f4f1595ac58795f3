/*
 * Gives pressables their click rules and sunken look, and toggles their on and off state. Pointer
 * events change `hold` through SetHold, which notes when a press ends; Depth turns that into a
 * number from 0 to 1, by which Modify shrinks and darkens what is drawn.
 */
#include "engine/ui/button.h"

#include "engine/core/game_time.h"
#include "engine/ui/canvas.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float PRESSED_SCALE = 0.94f;
constexpr float PRESSED_BRIGHTNESS = 0.86f;
/// It sinks at once and rises slowly, so that even the briefest tap is seen.
constexpr double RISE_SECONDS = 0.12;

} // namespace

void Pressable::Describe(Fields<Pressable>& fields) {
    fields.Add("isInteractable", &Pressable::isInteractable);
    fields.Add("hasPressedLook", &Pressable::hasPressedLook);
}

void Pressable::OnCreate() {
    if (const Ref<Graphic> graphic = Get<Graphic>()) {
        graphic->takesInput = true;
    }
}

// One enabled group that is not interactable, on the object itself or at any height above it, is
// enough to refuse.
bool Pressable::AcceptsClicks() const {
    for (Ref<SceneObject> above = &Object(); above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->isInteractable) {
            return false;
        }
    }
    return isInteractable;
}

void Pressable::OnPointerDown(const PointerEvent&) {
    if (AcceptsClicks()) {
        SetHold(Hold::Over);
    }
}

// Only a press that slid off sinks again; a pointer merely passing over changes nothing.
void Pressable::OnPointerEnter(const PointerEvent&) {
    if (hold == Hold::Away) {
        SetHold(Hold::Over);
    }
}

void Pressable::OnPointerExit(const PointerEvent&) {
    if (hold == Hold::Over) {
        SetHold(Hold::Away);
    }
}

// Asked again here, since the answer may have changed during the press.
void Pressable::OnPointerClick(const PointerEvent&) {
    if (AcceptsClicks()) {
        OnClicked();
    }
}

void Pressable::SetHold(Hold newHold) {
    // Tested before `hold` is overwritten, as the rise starts from the moment Over is left.
    if (hold == Hold::Over) {
        releasedAt = Time().UnscaledNow();
    }
    hold = newHold;
}

float Pressable::Depth() const {
    if (hold == Hold::Over) {
        return 1;
    }
    // 0.03 s after the release the depth is 0.75, and from 0.12 s on it is 0, as it is before any
    // release.
    return releasedAt ? Clamp01(static_cast<float>(1 - (Time().UnscaledNow() - *releasedAt) / RISE_SECONDS)) : 0;
}

void Pressable::Modify(UiContext& context) const {
    // It keeps its full size for touches, or a finger near its edge would lose it by pressing it.
    const float depth = hasPressedLook && context.purpose == UiContext::Purpose::Drawing ? Depth() : 0;
    if (depth > 0) {
        const Vec3 center = Object().PointToWorld({Object().LocalRect().Center(), 0});
        // Moving to the center, scaling and moving back keeps the center in place. At depth 0.5
        // the scale is 0.97 and the brightness factor 0.93.
        const Mat4 aroundCenter = glm::translate(context.worldToScreen, center);
        context.worldToScreen =
            glm::translate(glm::scale(aroundCenter, Vec3(glm::mix(1.0f, PRESSED_SCALE, depth))), -center);
        context.brightness *= glm::mix(1.0f, PRESSED_BRIGHTNESS, depth);
    }
}

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Pressable>();
    fields.Add("onClick", &Button::onClick);
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Pressable>();
    fields.Add("isOn", &Toggle::isOn);
    fields.Add("checkMark", &Toggle::checkMark);
    fields.Add("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnCreate() {
    Pressable::OnCreate();
    // Brings the mark in line with the initial `isOn` without calling `onValueChanged`.
    ShowState();
}

// State and mark change before the callback, so a listener that sets the same value again returns
// at once.
void Toggle::SetOn(bool on) {
    if (on != isOn) {
        isOn = on;
        ShowState();
        onValueChanged(on);
    }
}

void Toggle::ShowState() {
    if (checkMark) {
        checkMark->SetActive(isOn);
    }
}

} // namespace engine
