/*
 * Looks up the event stored for a signal's type and throws std::logic_error when that type was
 * never declared.
 */
#include "engine/inject/signal_bus.h"

#include "engine/core/type_name.h"

#include <stdexcept>

namespace engine {

EventBase& SignalBus::Find(const std::type_info& signal) {
    const auto entry = events.find(signal);
    if (entry == events.end()) {
        throw std::logic_error("The signal " + TypeName(signal) + " is not declared.");
    }
    return *entry->second;
}

} // namespace engine
