/*
 * Maps the fraction of a motion's time to its progress, by a named ease or by a curve through
 * points. Each family of eases has an In form, and Evaluate derives the Out and InOut forms by
 * mirroring it. Curves join their points with cubic pieces, and their reader rejects times that do
 * not rise.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f;

/// In the order of Ease, where each family has an In, an Out and an InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
    // Four pieces of one parabola, moved so that they meet; the last reaches 1 at t = 1.
    const auto arc = [t](float peak, float height) {
        return 7.5625f * (t - peak / 2.75f) * (t - peak / 2.75f) + height;
    };
    if (t < 1 / 2.75f) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75f) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float In(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * PI / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return t == 0 ? 0 : std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Family::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic:
        return t == 0 ? 0 : -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * PI / 0.3f);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

float Secant(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || ease == Ease::Flash || t == 0 || t == 1) {
        return t;
    }
    // Relies on the order of both enums: OutCubic is 7 places after InSine, 7 / 3 is Cubic and 7 %
    // 3 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
    case 0:
        return In(family, t, OVERSHOOT);
    case 1:
        return 1 - In(family, 1 - t, OVERSHOOT);
    default:
        constexpr float WIDER = OVERSHOOT * 1.525f;
        // Each half runs the In form at double speed and half height: InOutQuad gives 0.125 at
        // 0.25 and 0.875 at 0.75.
        return t < 0.5f ? In(family, 2 * t, WIDER) / 2 : 1 - In(family, 2 - 2 * t, WIDER) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return time;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().y : keys.back().y;
    }
    // The harmonic mean of the two secants, and level at a turning point or an end, cannot overshoot.
    const auto slopeAt = [this](auto key) {
        if (key == keys.begin() || key + 1 == keys.end()) {
            return 0.0f;
        }
        const float before = Secant(key[-1], *key);
        const float after = Secant(*key, key[1]);
        // Secants of 1 and 3 give 1.5. Opposite signs or a level side give 0, which also keeps the
        // divisor from being zero.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const Vec2 from = next[-1];
    const Vec2 span = *next - from;
    const float t = (time - from.x) / span.x;
    // Zero at both keys, so the slopes bend the line between them without moving the points.
    const float bend = t * (1 - t) * ((1 - t) * slopeAt(next - 1) - t * slopeAt(next)) * span.x;
    return from.y + span.y * t * t * (3 - 2 * t) + bend;
}

void Codec<Curve>::Read(Curve& curve, const Reader& reader) {
    Codec<std::vector<Vec2>>::Read(curve.keys, reader);
    // Equal times are refused too, as Evaluate divides by the time between two keys.
    if (std::ranges::adjacent_find(curve.keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != curve.keys.end()) {
        reader.Fail("the times of a curve must rise");
    }
}

} // namespace engine
