#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/owner.h"

#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace engine {

/// Names one subscription, so that a lambda can be removed again.
enum class ListenerId : std::uint64_t { None };

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    void Remove(ListenerId id);
    void RemoveAll(const Owner* owner);
    void Clear();
    bool HasListeners() const;

    /// Subscriptions held by all events together, for finding leaks.
    static std::size_t TotalListeners();

protected:
    /// The bytes of a pointer to a method; all zero for a lambda.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    using ErasedListener = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    ListenerId Subscribe(const Owner& owner, MethodKey method, ErasedListener call);
    void Unsubscribe(const Owner& owner, MethodKey method);
    void Raise(void* arguments) const;

private:
    struct Listener;
    struct Listeners;

    void RemoveWhere(FunctionRef<bool(const Listener&)> matches);

    /// Shared with a running Raise, which thereby survives the event's destruction.
    std::shared_ptr<Listeners> listeners;
};

/// Calls its listeners in the order added. A listener ends with its owner; it may add or remove listeners, or
/// destroy the event, during the call. One added during a call is first heard at the next. An exception passes to
/// whoever raised the event.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of `owner` or a callable. It takes all of the event's arguments, or none.
    template <class Self, class Listener>
    ListenerId Add(Self* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Subscribe(*owner, KeyOf(listener), Erase(std::bind_front(listener, owner)));
        } else {
            return Subscribe(*owner, {}, Erase(std::move(listener)));
        }
    }

    /// Removes the latest subscription of that method.
    template <class Method>
    void Remove(const Owner* owner, Method method) {
        Unsubscribe(*owner, KeyOf(method));
    }
    using EventBase::Remove;

    void operator()(Args... args) const {
        Arguments arguments{args...};
        Raise(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Listener>
    static ErasedListener Erase(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Listener&, Args&...>) {
                std::apply(listener, *static_cast<Arguments*>(arguments));
            } else {
                listener();
            }
        };
    }
};

} // namespace engine
