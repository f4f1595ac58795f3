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
        if (touch.phase != TouchPhase::Cancelled) {
            Move(touch.position);
        }
        if (touch.IsLast()) {
            End(touch.phase);
        }
    }
}

void PointerRouter::FeedHover(Vec2 position) {
    SetHovered(NearestWith<IPointerHandler>(HitTest(position)), position);
}

void PointerRouter::Update() {
    if (press && press->draggedTo) {
        Drag();
    }
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<SceneObject> hit = HitTest(touch.position);
    press = Press{touch.id, touch.position, touch.position, NearestWith<IPointerHandler>(hit),
                  NearestWith<IDragHandler>(hit)};
    SetHovered(press->pressed, touch.position);
    Tell(press->pressed, &IPointerHandler::OnPointerDown, {touch.position});
    Tell(press->draggable, &IDragHandler::OnGrab, {touch.position});
}

void PointerRouter::Move(Vec2 position) {
    press->position = position;
    if (press->draggedTo) {
        return;
    }
    const Vec2 way = position - press->start;
    const float threshold =
        std::max(static_cast<float>(dragThreshold), press->pressed ? InchesToPixels(MAX_TAP_WANDER) : 0);
    if (!press->draggable || glm::length(way) <= threshold) {
        FeedHover(position);
        return;
    }
    press->draggedTo = press->start;
    press->catchUp.Begin(way, threshold);
    if (press->pressed != press->draggable) {
        Tell(std::exchange(press->pressed, nullptr), &IPointerHandler::OnPointerUp, {position});
        SetHovered(nullptr, position);
    }
}

void PointerRouter::Drag() {
    const Vec2 target = press->position - press->catchUp.Lag();
    const Vec2 delta = target - *std::exchange(press->draggedTo, target);
    Tell(press->draggable, &IDragHandler::OnDrag, {press->position, delta});
}

void PointerRouter::End(TouchPhase phase) {
    const PointerEvent event{press->position};
    const bool isClick = phase == TouchPhase::Ended && !press->draggedTo && IsReleasedOverPressed();
    Tell(press->pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) {
        Tell(press->pressed, &IPointerHandler::OnPointerClick, event);
    } else if (press->draggedTo) {
        press->catchUp.Finish();
        Drag();
        Tell(press->draggable, &IDragHandler::OnDragEnd, event);
    }
    press.reset();
    SetHovered(nullptr, event.position);
}

bool PointerRouter::IsReleasedOverPressed() const {
    // A finger that rolls just over the edge as it lifts has not changed its mind.
    const bool hasStayed = glm::distance(press->start, press->position) <= InchesToPixels(MAX_TAP_WANDER);
    return hovered == press->pressed ||
           (hasStayed && NearestWith<IPointerHandler>(HitTest(press->start)) == press->pressed);
}

void PointerRouter::SetHovered(Ref<SceneObject> object, Vec2 position) {
    if (object != hovered) {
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
