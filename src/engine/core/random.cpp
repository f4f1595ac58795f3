/*
 * Turns a 64-bit state into whole numbers, floats and points, all drawn through Next, so that one
 * seed fixes the whole sequence.
 */
#include "engine/core/random.h"

namespace engine {

/// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return (mixed ^ mixed >> 31) >> 32;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the range: from 1 up to 7, count is 6, and a draw of 0x80000000
    // gives 3, hence 4.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    Vec2 point;
    // Draws again until the point lands in the circle, so the number of draws varies.
    do {
        point.x = Range(-1.0f, 1.0f);
        point.y = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace engine
