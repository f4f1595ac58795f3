/*
 * Animates a value by reading it once, mixing start and end as four doubles and writing the result
 * back. TweenValue wraps typed getters and setters with Pack and Unpack, and Start hands the track
 * to the runner. Begin then settles the start, the end and, for a speed, the duration, on which
 * Show relies.
 */
#include "engine/tween/value_tween.h"

#include "engine/core/per_run.h"
#include "engine/tween/tween_runner.h"

#include <cmath>

namespace engine {
namespace {

using Value = ValueTween::Value;

// Unused numbers are zero at both ends, so they add nothing to the distance that Begin measures.
template <class T>
Value Pack(T value) {
    if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {value, 0, 0, 0};
    } else if constexpr (std::same_as<T, Vec2>) {
        return {value, 0, 0};
    } else {
        return {value, 0};
    }
}

template <class T>
T Unpack(const Value& value) {
    if constexpr (std::same_as<T, Color>) {
        const Vec4 channels = value;
        return {channels.r, channels.g, channels.b, channels.a};
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.x);
    } else {
        return T(value);
    }
}

} // namespace

Tween ValueTween::Start(const Owner& owner, Track track, float duration) {
    return PerRun<TweenRunner>().Start<ValueTween>(owner, std::move(track), duration);
}

ValueTween::ValueTween(const Owner& owner, Track animated, float seconds)
    : TweenState(owner, seconds, DEFAULT_EASE), track(std::move(animated)) {}

void ValueTween::Release() {
    TweenState::Release();
    track = {};
}

void ValueTween::Begin() {
    start = track.get();
    // A relative end skips the shortest turn, so a relative 720 stays two full turns.
    if (isRelative) {
        track.end += start;
    } else if (track.isAngles) {
        for (glm::length_t axis = 0; axis < 3; ++axis) {
            // From 350 to 10 the difference of -340 becomes 20, so the end is 370.
            track.end[axis] = start[axis] + std::remainder(track.end[axis] - start[axis], 360.0);
        }
    }
    // Until here `duration` holds the speed: 10 units at 5 a second take 2 seconds. The end must
    // be settled first, as the distance depends on it.
    if (isSpeedBased && duration > 0) {
        duration = static_cast<float>(glm::distance(start, track.end) / duration);
    }
}

void ValueTween::Show(float progress, const Pass&) {
    // Progress is not clamped: 1.1 on the way from 0 to 10 gives 11.
    Value value = glm::mix(start, track.end, double{progress});
    if (track.detour) {
        value += track.detour(progress);
    }
    track.set(snaps ? glm::round(value) : value);
}

template <class T>
Tween TweenValue(const Owner* owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return ValueTween::Start(*owner,
                             {.set = [set = std::move(set)](const Value& value) { set(Unpack<T>(value)); },
                              .end = Pack(end),
                              .get = [get = std::move(get)] { return Pack(get()); }},
                             duration);
}

// The template's body is visible only here, so another type needs its own line or its callers will
// not link.
template Tween TweenValue(const Owner*, std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenValue(const Owner*, std::function<double()>, std::function<void(double)>, double, float);
template Tween TweenValue(const Owner*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween TweenValue(const Owner*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween TweenValue(const Owner*, std::function<Color()>, std::function<void(Color)>, Color, float);

} // namespace engine
