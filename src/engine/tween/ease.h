#pragma once

#include "engine/data/codec.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    /// One flash is a straight rise; loops make more of them.
    Flash,
};

constexpr auto EnumNames(Ease) {
    return Names("Linear",
        "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack", "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce", "OutBounce", "InOutBounce", "Flash");
}
// clang-format on

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// How far along an eased motion is after the fraction `t` of its time. `t` is not clamped.
float Evaluate(Ease ease, float t);

/// A smooth line through points (time, value) that never overshoots them. In data: [[0, 0], [0.5, 0.8], [1, 1]].
/// It is flat beyond its ends; without points it is the diagonal.
struct Curve {
    float Evaluate(float time) const;

    std::vector<Vec2> keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Reader& reader);
    static void Write(const Curve& curve, Writer writer) { Codec<std::vector<Vec2>>::Write(curve.keys, writer); }
};

} // namespace engine
