#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The calls that scene data has bound to an event. In data, a list of
///     {"action": "Close", "target": "@Popup", "argument": 3}
/// Without a target, the nearest component with that action on the own object or above it is meant. Without an
/// argument, an action that takes one gets the event's.
class BoundCalls {
public:
    void Read(const Reader& reader, const std::type_info& eventArgument);
    void CopyFrom(const BoundCalls& original, const CopyMap& copies);
    void Invoke(const void* eventArgument) const;

private:
    struct Call {
        Ref<Component> target;
        const Action* action = nullptr;
        std::shared_ptr<void> argument;
    };

    static Call ReadCall(const Reader& reader, const std::type_info& eventArgument);

    std::shared_ptr<const std::vector<Call>> calls;
};

/// An event with one argument at most that scene data can bind too. The bound calls run first and stay for good;
/// `Clear` removes only the listeners that code has added.
template <class... Args>
class EventList : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void operator()(Args... args) const {
        const void* argument = nullptr;
        ((argument = &args), ...);
        bound.Invoke(argument);
        Event<Args...>::operator()(args...);
    }

private:
    friend struct Codec<EventList>;

    BoundCalls bound;
};

template <class... Args>
struct Codec<EventList<Args...>> {
    static void Read(EventList<Args...>& event, const Reader& reader) {
        const std::type_info* argument = &typeid(void);
        ((argument = &typeid(Args)), ...);
        event.bound.Read(reader, *argument);
    }
    /// Bindings belong to scene data, which is never written.
    static void Write(const EventList<Args...>&, Writer writer) { writer.BeginList(); }
    static void Copy(EventList<Args...>& to, const EventList<Args...>& from, const CopyMap& copies) {
        to.bound.CopyFrom(from.bound, copies);
    }
};

} // namespace engine
