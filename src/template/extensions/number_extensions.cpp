/*
 * Integer, float and double versions share two templates, one for range tests and one for powers
 * by repeated multiplication, so the public functions differ mainly in how they prepare their
 * arguments. The angle functions reduce with fmod, which keeps the sign of its input, and then
 * shift by a full turn where needed.
 */
#include "template/extensions/number_extensions.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace KivoGames {

using namespace engine;

namespace {

template <class Number>
bool LiesBetween(Number x, Number lower, Number upper, bool inclusive) {
    return inclusive ? lower <= x && x <= upper : lower < x && x < upper;
}

template <class Number>
Number Multiplied(Number value, int times) {
    Number product = 1;
    for (int i = 0; i < times; ++i) {
        product *= value;
    }
    return product;
}

} // namespace

std::vector<int> IntegerExtensions::AddRange(std::span<const int> a, std::span<const int> b) {
    std::vector<int> both(a.begin(), a.end());
    both.insert(both.end(), b.begin(), b.end());
    return both;
}

bool IntegerExtensions::Between(int x, int min, int max, bool inclusive) {
    return LiesBetween(x, min, max, inclusive);
}

int IntegerExtensions::Pow(int value, int power) {
    // Multiplying as unsigned makes an overflow wrap, where a signed one would be undefined.
    // Negative values survive the round trip: -2 to the power 3 gives -8.
    return static_cast<int>(Multiplied(static_cast<unsigned>(value), power));
}

bool FloatExtensions::Between(float x, float min, float max, bool inclusive) {
    return LiesBetween(x, std::min(min, max), std::max(min, max), inclusive);
}

float FloatExtensions::Pow(float value, int power) {
    return Multiplied(value, power);
}

double FloatExtensions::Lerp(float t, double start, double end) {
    return std::lerp(start, end, static_cast<double>(Clamp01(t)));
}

bool FloatExtensions::IsClockwise(float angle1, float angle2) {
    // From 350 to 10 the difference is -340, which becomes 20, so the turn counts as positive.
    return ToAngle180(angle2 - angle1) > 0;
}

float FloatExtensions::ToAngle180(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // 270 becomes -90 and -270 becomes 90, while exactly 180 or -180 keeps its sign.
    return std::abs(rest) > 180 ? rest - std::copysign(360.0f, rest) : rest;
}

float FloatExtensions::ToAngle360(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // -90 becomes 270. A positive multiple of 360 gives 360, not 0; only zero and negative
    // multiples give 0.
    return rest < 0 || (rest == 0 && angle > 0) ? rest + 360 : rest;
}

Vec2 FloatExtensions::DegreeToDirection(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

double DoubleExtensions::Pow(double value, int power) {
    return Multiplied(value, power);
}

double DoubleExtensions::Clamp(double value, double min, double max) {
    // With `min` 10 and `max` 0, a value of 5 gives 10 and a value of 12 gives 0.
    return value < min ? min : std::min(value, max);
}

} // namespace KivoGames
