#pragma once

#include "engine/core/owner.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
[[noreturn]] void ThrowBadCast(const std::type_info& from, const std::type_info& to);

/// A checked reference to an Owner, or to an interface that one implements. It reads as empty once its target is
/// destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(pointer ? OwnerOf(pointer)->Life() : Lifetime{}) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : target(other.Get()), life(other.Life()) {}

    /// The target, or null.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    Lifetime Life() const { return life; }
    explicit operator bool() const { return life.IsAlive(); }

    T& operator*() const {
        if (!life.IsAlive()) {
            ThrowEmptyRef(typeid(T*));
        }
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    /// As `As`, but a target of another type is an error.
    template <class Other>
    Ref<Other> Cast() const {
        Ref<Other> other = As<Other>();
        if (*this && !other) {
            ThrowBadCast(typeid(*target), typeid(Other));
        }
        return other;
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    static const Owner* OwnerOf(const T* object) {
        if constexpr (std::derived_from<T, Owner>) {
            return object;
        } else {
            return &dynamic_cast<const Owner&>(*object);
        }
    }

    T* target = nullptr;
    Lifetime life;
};

} // namespace engine
