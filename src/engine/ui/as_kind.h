#pragma once

#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// The component as a `Kind`, or null when it is not one. The answer is found once for each class and then kept: a
/// canvas asks it of every component it walks, every frame, and the language's own cast walks the whole family of the
/// class each time, which on a still screen was a good share of the frame. `Kind` must derive from `Component` without
/// `virtual`, so that the cast down is a fixed step.
template <class Kind>
Kind* AsKind(Component& component) {
    struct Answer {
        const std::type_info* type = nullptr;
        bool isKind = false;
    };
    // Slots that each keep the last class that fell in it, many more than the classes that a canvas meets, so that
    // a clash, which only costs a cast, is rare. One table a thread, so that the tests that draw need no lock.
    constexpr int SLOT_BITS = 8;
    thread_local std::array<Answer, std::size_t{1} << SLOT_BITS> answers;
    const std::type_info& type = typeid(component);
    // Fibonacci hashing spreads the classes' neighbouring addresses over the slots.
    constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15;
    Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(&type) * SPREAD) >> (64 - SLOT_BITS)];
    if (answer.type != &type) {
        answer = {&type, dynamic_cast<Kind*>(&component) != nullptr};
    }
    return answer.isKind ? static_cast<Kind*>(&component) : nullptr;
}

template <class Kind>
const Kind* AsKind(const Component& component) {
    return AsKind<Kind>(const_cast<Component&>(component));
}

} // namespace engine
