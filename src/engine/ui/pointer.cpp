/*
 * Follows one finger from press to release and tells the components under it. A press picks two
 * targets: the nearest object with a pointer handler and the nearest with a drag handler, which
 * may be the same. Moving beyond a threshold makes it a drag, which rules out a click. From then
 * on Move only records the position, Update sends the way as deltas, and End sends what remains
 * before it closes the press.
 */
#include "engine/ui/pointer.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/ui/canvas.h"

#include <utility>

namespace engine {
namespace {

template <class Handler>
bool IsListening(const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get());
}

/// The nearest object, from this one up, that has such a handler.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    // A handler that is switched off does not count, so an object further up may answer instead.
    // The result is null when none does.
    while (object && std::ranges::none_of(object->Components(), IsListening<Handler>)) {
        object = object->Parent();
    }
    return object;
}

} // namespace

PointerRouter& Pointers() {
    return PerRun<PointerRouter>();
}

Ref<SceneObject> PointerRouter::HitTest(Vec2 screenPoint) const {
    return Canvas::HitTestAll(screenPoint);
}

template <class Handler>
void PointerRouter::Tell(Ref<SceneObject> object, void (Handler::*call)(const PointerEvent&),
                         const PointerEvent& event) {
    if (!object) {
        return;
    }
    // Chosen first: a click that hides its button is still heard by the button's other handlers.
    listeners.clear();
    for (const auto& component : object->Components()) {
        if (IsListening<Handler>(component)) {
            listeners.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& listener : listeners) {
        // Checked again, because a handler told earlier may have destroyed this one.
        if (listener) {
            Contain(listener.Get(), [&] { (dynamic_cast<Handler&>(*listener).*call)(event); });
        }
    }
}

void PointerRouter::Feed(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // A finger that rests on something that does not answer holds nothing up.
        if (!press || (!press->pressed && !press->draggable)) {
            Begin(touch);
        }
    } else if (press && press->finger == touch.id) {
        // A cancelled touch ends at the last position recorded, and its phase keeps End from
        // making a click of it.
        if (touch.phase != TouchPhase::Cancelled) {
            Move(*press, touch.position);
        }
        if (touch.IsLast()) {
            End(*press, touch.phase);
        }
    }
}

void PointerRouter::FeedHover(Vec2 position) {
    SetHovered(NearestWith<IPointerHandler>(HitTest(position)), position);
}

void PointerRouter::Update() {
    if (press && press->draggedTo) {
        Drag(*press, *press->draggedTo);
    }
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<SceneObject> hit = HitTest(touch.position);
    press = Press{touch.id, touch.position, touch.position, NearestWith<IPointerHandler>(hit),
                  NearestWith<IDragHandler>(hit)};
    // Hover comes before the press, so that a handler hears enter before down.
    SetHovered(press->pressed, touch.position);
    Tell(press->pressed, &IPointerHandler::OnPointerDown, {touch.position});
    Tell(press->draggable, &IDragHandler::OnGrab, {touch.position});
}

void PointerRouter::Move(Press& held, Vec2 position) {
    held.position = position;
    // However many moves arrive between two updates, they make a single OnDrag.
    if (held.draggedTo) {
        return;
    }
    const Vec2 way = position - held.start;
    // With a dragThreshold of 10 and a tap that may wander 24 pixels, a drag over a button starts
    // beyond 24, and elsewhere beyond 10.
    const float threshold =
        std::max(static_cast<float>(dragThreshold), held.pressed ? InchesToPixels(MAX_TAP_WANDER) : 0);
    // Until a drag begins, hover follows the finger, so one that slides off a button and back
    // again can still click it.
    if (!held.draggable || glm::length(way) <= threshold) {
        FeedHover(position);
        return;
    }
    // Deltas count from where the finger came down, so the way spent reaching the threshold is not
    // lost.
    held.draggedTo = held.start;
    held.catchUp.Begin(way, threshold);
    // A separate pressed object is let go now, and forgotten, so that End does not send it a
    // second up. An object that is both keeps its press until the finger lifts.
    if (held.pressed != held.draggable) {
        Tell(std::exchange(held.pressed, nullptr), &IPointerHandler::OnPointerUp, {position});
        SetHovered(nullptr, position);
    }
}

void PointerRouter::Drag(Press& held, Vec2& draggedTo) {
    const Vec2 target = held.position - held.catchUp.Lag();
    // With the finger at 130, a lag of 6 and 110 reached so far, the target is 124 and the delta
    // 14.
    const Vec2 delta = target - std::exchange(draggedTo, target);
    Tell(held.draggable, &IDragHandler::OnDrag, {held.position, delta});
}

void PointerRouter::End(Press& held, TouchPhase phase) {
    const PointerEvent event{held.position};
    // Decided before anyone hears of the release, since a handler of OnPointerUp may move or hide
    // what the hit test would find.
    const bool isClick = phase == TouchPhase::Ended && !held.draggedTo && IsReleasedOverPressed(held);
    Tell(held.pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) {
        Tell(held.pressed, &IPointerHandler::OnPointerClick, event);
    } else if (held.draggedTo) {
        // Finishing comes first, so that the last OnDrag is sent with the catch-up ended, and
        // before OnDragEnd.
        held.catchUp.Finish();
        Drag(held, *held.draggedTo);
        Tell(held.draggable, &IDragHandler::OnDragEnd, event);
    }
    press.reset();
    SetHovered(nullptr, event.position);
}

bool PointerRouter::IsReleasedOverPressed(const Press& held) const {
    // A finger that rolls just over the edge as it lifts has not changed its mind.
    const bool hasStayed = glm::distance(held.start, held.position) <= InchesToPixels(MAX_TAP_WANDER);
    return hovered == held.pressed || (hasStayed && NearestWith<IPointerHandler>(HitTest(held.start)) == held.pressed);
}

void PointerRouter::SetHovered(Ref<SceneObject> object, Vec2 position) {
    if (object != hovered) {
        // The new object is stored before either is told. One of them may be null, which Tell
        // skips.
        Tell(std::exchange(hovered, object), &IPointerHandler::OnPointerExit, {position});
        Tell(object, &IPointerHandler::OnPointerEnter, {position});
    }
}

void EventTrigger::Describe(Fields<EventTrigger>& fields) {
    fields.Add("onEnter", &EventTrigger::onEnter);
    fields.Add("onExit", &EventTrigger::onExit);
    fields.Add("onDown", &EventTrigger::onDown);
    fields.Add("onUp", &EventTrigger::onUp);
    fields.Add("onClick", &EventTrigger::onClick);
}

} // namespace engine
