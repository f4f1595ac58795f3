#pragma once

#include "engine/scene/event_list.h"

namespace engine {

struct PointerEvent {
    /// On the screen.
    Vec2 position;
    Vec2 delta;
};

/// For components that answer touches on UI. All the enabled handlers of one object are told, in their order.
/// A click is a release over the object that was pressed, with no drag in between.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For components that follow a finger that came down on their object or below it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
};

/// Sends touches to the UI under them.
class PointerRouter {
public:
    /// The object of the frontmost graphic that takes input there.
    Ref<SceneObject> HitTest(Vec2 screenPoint) const;

    /// Pixels that a finger moves before a press becomes a drag.
    int dragThreshold = 10;
};

PointerRouter& Pointers();

/// Turns pointer calls into events.
class EventTrigger final : public Component, public IPointerHandler {
public:
    static void Describe(Fields<EventTrigger>& fields);

    EventList<> onEnter;
    EventList<> onExit;
    EventList<> onDown;
    EventList<> onUp;
    EventList<> onClick;
};

} // namespace engine
