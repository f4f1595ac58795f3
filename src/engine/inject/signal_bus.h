#pragma once

#include "engine/core/event.h"

#include <map>
#include <typeindex>

namespace engine {

/// Carries signals, which are plain records, between parts that do not know each other. Delivery is immediate.
class SignalBus {
public:
    template <class Signal>
    void Declare() {
        events.try_emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    /// The event to listen to. A signal that was not declared is an error.
    template <class Signal>
    Event<const Signal&>& On() {
        return static_cast<Event<const Signal&>&>(Find(typeid(Signal)));
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        On<Signal>()(signal);
    }

private:
    EventBase& Find(const std::type_info& signal);

    std::map<std::type_index, std::shared_ptr<EventBase>> events;
};

} // namespace engine
