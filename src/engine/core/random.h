#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

/// A small generator that gives the same sequence on every platform. Copy it to save its state.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The running application's shared generator.
RandomGenerator& Random();

} // namespace engine
