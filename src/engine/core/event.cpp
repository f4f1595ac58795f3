/*
 * Keeps an event's subscriptions in the order added and calls them with type-erased arguments.
 * Removal happens in two steps: RemoveWhere silences the matching entries, and Sweep erases
 * silenced or ownerless ones, but only while no Raise is running. Raise may nest, so running calls
 * are counted, and the last to finish sweeps up what the others had to leave.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t totalListeners = 0;

} // namespace

struct EventBase::Listener {
    bool IsListening() const { return owner.IsAlive(); }
    // Dropping the owner makes IsListening false, while the callable stays intact in case it is
    // the one running now.
    void Silence() { owner = {}; }

    ListenerId id;
    Lifetime owner;
    MethodKey method;
    ErasedListener call;
};

/// While the event is being raised, entries are only appended and silenced, so that none moves or dies in mid-call.
struct EventBase::Listeners {
    ~Listeners() { totalListeners -= entries.size(); }

    void Sweep() {
        if (raises == 0) {
            totalListeners -= std::erase_if(entries, [](const auto& entry) { return !entry->IsListening(); });
        }
    }

    std::vector<std::unique_ptr<Listener>> entries;
    std::uint64_t lastId = 0;
    int raises = 0;
};

ListenerId EventBase::Subscribe(const Owner& owner, MethodKey method, ErasedListener call) {
    if (!listeners) {
        listeners = std::make_shared<Listeners>();
    }
    // Sweeping just before the vector would grow reuses the room of dead listeners, so an event
    // that is never raised does not pile them up.
    if (listeners->entries.size() == listeners->entries.capacity()) {
        listeners->Sweep();
    }
    const ListenerId id{++listeners->lastId};
    listeners->entries.push_back(std::make_unique<Listener>(id, owner.Life(), method, std::move(call)));
    ++totalListeners;
    return id;
}

void EventBase::Unsubscribe(const Owner& owner, MethodKey method) {
    if (!listeners) {
        return;
    }
    const auto& entries = listeners->entries;
    // Searches from the back to find the latest. A silenced entry no longer has this owner, so a
    // second removal during a raise reaches the subscription before it.
    const auto latest = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
        return entry->owner == owner.Life() && entry->method == method;
    });
    if (latest != entries.rend()) {
        Remove((*latest)->id);
    }
}

void EventBase::Remove(ListenerId id) {
    RemoveWhere([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll(const Owner* owner) {
    RemoveWhere([&](const Listener& listener) { return listener.owner == owner->Life(); });
}

void EventBase::Clear() {
    RemoveWhere([](const Listener&) { return true; });
}

void EventBase::RemoveWhere(FunctionRef<bool(const Listener&)> matches) {
    if (!listeners) {
        return;
    }
    for (const auto& entry : listeners->entries) {
        if (matches(*entry)) {
            entry->Silence();
        }
    }
    listeners->Sweep();
}

bool EventBase::HasListeners() const {
    return listeners && std::ranges::any_of(listeners->entries, &Listener::IsListening);
}

std::size_t EventBase::TotalListeners() {
    return totalListeners;
}

void EventBase::Raise(void* arguments) const {
    if (!listeners) {
        return;
    }
    struct Raising {
        // Runs on an exception too, so the count cannot stay raised and block sweeping. `held` is
        // released only after this body, which keeps the list valid here even if a listener
        // destroyed the event.
        ~Raising() {
            --held->raises;
            held->Sweep();
        }
        std::shared_ptr<Listeners> held;
    };
    ++listeners->raises;
    const Raising raising{listeners};
    const auto& entries = raising.held->entries;
    // The count is fixed up front, so a listener added during the call waits for the next raise.
    // Indexing survives a reallocation of the vector, where an iterator would not.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i]->IsListening()) {
            entries[i]->call(arguments);
        }
    }
}

} // namespace engine
