#pragma once

#include "engine/input/human_hand.h"
#include "engine/input/touch.h"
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
    /// The finger has come down, and may yet turn out to be tapping.
    virtual void OnGrab(const PointerEvent&) {}
    /// Once a frame at least. The deltas add up to the finger's whole way.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
};

/// Sends touches to the UI under them. It serves one finger at a time, so that two buttons cannot both be clicked.
class PointerRouter {
public:
    /// The object of the frontmost graphic that takes input there.
    Ref<SceneObject> HitTest(Vec2 screenPoint) const;

    /// Pixels that a finger moves before a press becomes a drag. On something that can be clicked, it is never less
    /// than a tap may wander.
    int dragThreshold = 10;

private:
    friend class InputState;

    struct Press {
        int finger = 0;
        Vec2 start;
        Vec2 position;
        Ref<SceneObject> pressed;
        Ref<SceneObject> draggable;
        /// Where the deltas sent so far lead; none until the drag begins.
        std::optional<Vec2> draggedTo;
        CatchUp catchUp;
    };

    void Feed(const Touch& touch);
    void FeedHover(Vec2 position);
    void Update();

    void Begin(const Touch& touch);
    void Move(Press& held, Vec2 position);
    void End(Press& held, TouchPhase phase);
    void Drag(Press& held, Vec2& draggedTo);
    bool IsReleasedOverPressed(const Press& held) const;
    void SetHovered(Ref<SceneObject> object, Vec2 position);
    template <class Handler>
    void Tell(Ref<SceneObject> object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event);

    std::optional<Press> press;
    Ref<SceneObject> hovered;
    /// Only for Tell, and a member to spare it an allocation.
    std::vector<Ref<Component>> listeners;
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

private:
    void OnPointerEnter(const PointerEvent&) override { onEnter(); }
    void OnPointerExit(const PointerEvent&) override { onExit(); }
    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerClick(const PointerEvent&) override { onClick(); }
};

} // namespace engine
