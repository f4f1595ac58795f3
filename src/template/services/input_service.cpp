/*
 * Turns the state changes of four gesture recognisers into the service's events. Initialize sets
 * up the recognisers one after the other, and CreateGesture hooks each to a private Report method,
 * which picks the event from the recogniser's state. The isListening flag stands between the two,
 * so switching it off silences the events while the recognisers stay registered.
 */
#include "template/services/input_service.h"

#include "engine/input/gestures.h"
#include "template/services/kivo_settings.h"

namespace KivoGames::InputService {
using namespace engine;

namespace {

// The listeners run before the log line is written, so whatever they log comes first. Pan events
// do not pass through here and leave no log line.
void RaiseAndLog(const InputService::GestureEvent& event, std::string_view label, Vec2 vector) {
    event(vector);
    LogInfo("{}({:.1f}, {:.1f})", label, vector.x, vector.y);
}

} // namespace

void InputService::Describe(Fields<InputService>& fields) {
    fields.Action("Enable", &InputService::Enable);
    fields.Action("Disable", &InputService::Disable);
}

void InputService::Initialize() {
    CreateTapGesture();
    CreatePanGesture();
    CreateLongPressGesture();
    CreateSwipeGesture();
    Gestures().showsTouches = Kivo::Settings().showTouches;
}

template <class Kind>
std::shared_ptr<Kind> InputService::CreateGesture(void (InputService::*report)(const Gesture&) const) {
    // A component whose gesture is empty counts as no component: a default recogniser is made in
    // both cases.
    const auto holder = Object().GetInChildren<GestureComponent<Kind>>();
    const auto gesture = holder && holder->gesture ? holder->gesture : std::make_shared<Kind>();
    // The flag is read at each update, not when the gesture is hooked up, so a switch takes effect
    // in the middle of a gesture. A pan switched off halfway has raised OnPanBegan but raises no
    // OnPanEnded.
    gesture->OnStateUpdated.Add(this, [this, report](const Gesture& updated) {
        if (isListening) {
            (this->*report)(updated);
        }
    });
    Gestures().Add(gesture);
    return gesture;
}

void InputService::CreateTapGesture() {
    // The engine:: is needed: inside the class the bare name means the member TapGesture, not the
    // type.
    TapGesture = CreateGesture<engine::TapGesture>(&InputService::ReportTap);
}

void InputService::CreatePanGesture() {
    PanGesture = CreateGesture<engine::PanGesture>(&InputService::ReportPan);
}

void InputService::CreateLongPressGesture() {
    LongPressGesture = CreateGesture<engine::LongPressGesture>(&InputService::ReportLongPress);
}

void InputService::CreateSwipeGesture() {
    SwipeGesture = CreateGesture<engine::SwipeGesture>(&InputService::ReportSwipe);
    // Set after CreateGesture, so these two values also overrule those of a recogniser that came
    // from a gesture component.
    SwipeGesture->runsWithOthers = true;
    SwipeGesture->endsWithTouch = true;
}

void InputService::ReportTap(const Gesture& tap) const {
    if (tap.State() == GestureState::Ended) {
        RaiseAndLog(OnTap, "OnTap", tap.Focus());
    }
}

void InputService::ReportPan(const Gesture& pan) const {
    if (pan.State() == GestureState::Began) {
        OnPanBegan(pan.Focus());
    } else if (pan.State() == GestureState::Executing) {
        OnPanExecuting(pan.Focus());
    } else if (pan.State() == GestureState::Ended) {
        OnPanEnded(pan.Focus());
    }
}

void InputService::ReportLongPress(const Gesture& press) const {
    if (press.State() == GestureState::Began) {
        RaiseAndLog(OnLongPressBegan, "OnLongPressBegan", press.Focus());
    } else if (press.State() == GestureState::Executing) {
        RaiseAndLog(OnLongPressExecuting, "OnLongPressExecuting", press.Focus());
    } else if (press.State() == GestureState::Ended) {
        RaiseAndLog(OnLongPressEnded, "OnLongPressEnded", press.Focus());
    }
}

void InputService::ReportSwipe(const Gesture& swipe) const {
    if (swipe.State() != GestureState::Ended) {
        return;
    }
    // The cast holds because CreateSwipeGesture hooks this method to a SwipeGesture and nothing
    // else calls it.
    switch (static_cast<const engine::SwipeGesture&>(swipe).EndDirection()) {
    case SwipeDirection::Left:
        return RaiseAndLog(OnSwipeLeft, "OnSwipeLeft", swipe.Distance());
    case SwipeDirection::Right:
        return RaiseAndLog(OnSwipeRight, "OnSwipeRight", swipe.Distance());
    case SwipeDirection::Down:
        return RaiseAndLog(OnSwipeDown, "OnSwipeDown", swipe.Distance());
    case SwipeDirection::Up:
        return RaiseAndLog(OnSwipeUp, "OnSwipeUp:", swipe.Distance());
    case SwipeDirection::Any:
        return;
    }
}

} // namespace KivoGames::InputService
