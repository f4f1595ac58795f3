/*
 * Maps progress from 0 to 1 onto eased values; the forms with a start and an end stretch the curve
 * over that range. Linear and Spring clamp the progress, Slerp and Punch do not.
 */
#include "template/extensions/ease_function_helper.h"

#include <cmath>
#include <numbers>

namespace KivoGames::Utilities::EaseFunctionHelper {

constexpr float PI = std::numbers::pi_v<float>;

float Linear(float value) {
    return engine::Clamp01(value);
}

float Linear(float start, float end, float value) {
    return start + (end - start) * Linear(value);
}

float Slerp(float value) {
    return Slerp(0, 1, value);
}

float Slerp(float start, float end, float value) {
    const float turn = end - start;
    // Turns in degrees, the shorter way: from 350 to 10 the turn of -340 becomes 20, and halfway
    // is 360. The result is not wrapped.
    return start + (std::abs(turn) > 180 ? turn - std::copysign(360.0f, turn) : turn) * value;
}

float Spring(float value) {
    const float t = engine::Clamp01(value);
    // The clamped `t` keeps the base of the power from going negative, which would give NaN. At 1
    // the swing vanishes, so the curve ends exactly at 1.
    const float swing = std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

float Spring(float start, float end, float value) {
    return start + (end - start) * Spring(value);
}

float Punch(float amplitude, float value) {
    constexpr float PERIOD = 0.3f;
    // The ends are set to 0 outright, since at 1 the formula would still leave nearly a thousandth
    // of the amplitude.
    return value == 0 || value == 1 ? 0 : amplitude * std::exp2(-10 * value) * std::sin(value * 2 * PI / PERIOD);
}

} // namespace KivoGames::Utilities::EaseFunctionHelper
