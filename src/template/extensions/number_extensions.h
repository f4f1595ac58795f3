#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <span>
#include <vector>

// Arithmetic on numbers and angles. Their texts are in number_text.h.

namespace KivoGames::IntegerExtensions {

/// Reads 0xRRGGBBAA.
constexpr engine::Color ToColor(std::uint32_t colorCode) {
    const auto byte = [colorCode](int shift) { return static_cast<std::uint8_t>(colorCode >> shift); };
    return engine::Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

constexpr engine::Color ToColor(int colorCode) {
    return ToColor(static_cast<std::uint32_t>(colorCode));
}

/// The elements of `a`, then those of `b`.
std::vector<int> AddRange(std::span<const int> a, std::span<const int> b);
/// Nothing lies between bounds that are given the wrong way round.
bool Between(int x, int min, int max, bool inclusive = false);
/// 1 for a power that is not positive. It wraps on overflow.
int Pow(int value, int power);

} // namespace KivoGames::IntegerExtensions

namespace KivoGames::FloatExtensions {

/// The bounds may come in either order.
bool Between(float x, float min, float max, bool inclusive = false);
/// 1 for a power that is not positive.
float Pow(float value, int power);
/// `t` is clamped to 0..1.
double Lerp(float t, double start, double end);

// Angles are degrees. One that is not finite has no place on the circle and gives "not a number".

/// Whether the shorter turn from the first angle to the second is a positive one.
bool IsClockwise(float angle1, float angle2);
/// From -180 to 180, both included.
float ToAngle180(float angle);
/// From 0 to 360, both included.
float ToAngle360(float angle);
engine::Vec2 DegreeToDirection(float degrees);

} // namespace KivoGames::FloatExtensions

namespace KivoGames::DoubleExtensions {

/// 1 for a power that is not positive.
double Pow(double value, int power);
/// Unlike std::clamp it accepts crossed bounds: `min` is tried first.
double Clamp(double value, double min, double max);

} // namespace KivoGames::DoubleExtensions
