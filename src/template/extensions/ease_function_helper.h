#pragma once

#include "engine/tween/ease.h"

/// The tweens' eases as plain functions. Each takes `(start, end, value)`, where `value` is the progress from 0 to 1,
/// or `(value)` alone to run from 0 to 1.
namespace KivoGames::Utilities::EaseFunctionHelper {

/// One of the engine's eases, callable on numbers and on points. The progress is not clamped.
struct Easing {
    float operator()(float value) const { return engine::Evaluate(ease, value); }
    float operator()(float start, float end, float value) const { return start + (end - start) * (*this)(value); }
    engine::Vec3 operator()(engine::Vec3 start, engine::Vec3 end, float value) const {
        return start + (end - start) * (*this)(value);
    }

    engine::Ease ease;
};

inline constexpr Easing EaseInQuad{engine::Ease::InQuad};
inline constexpr Easing EaseOutQuad{engine::Ease::OutQuad};
inline constexpr Easing EaseInOutQuad{engine::Ease::InOutQuad};
inline constexpr Easing EaseInCubic{engine::Ease::InCubic};
inline constexpr Easing EaseOutCubic{engine::Ease::OutCubic};
inline constexpr Easing EaseInOutCubic{engine::Ease::InOutCubic};
inline constexpr Easing EaseInQuart{engine::Ease::InQuart};
inline constexpr Easing EaseOutQuart{engine::Ease::OutQuart};
inline constexpr Easing EaseInOutQuart{engine::Ease::InOutQuart};
inline constexpr Easing EaseInQuint{engine::Ease::InQuint};
inline constexpr Easing EaseOutQuint{engine::Ease::OutQuint};
inline constexpr Easing EaseInOutQuint{engine::Ease::InOutQuint};
inline constexpr Easing EaseInSine{engine::Ease::InSine};
inline constexpr Easing EaseOutSine{engine::Ease::OutSine};
inline constexpr Easing EaseInOutSine{engine::Ease::InOutSine};
inline constexpr Easing EaseInExpo{engine::Ease::InExpo};
inline constexpr Easing EaseOutExpo{engine::Ease::OutExpo};
inline constexpr Easing EaseInOutExpo{engine::Ease::InOutExpo};
inline constexpr Easing EaseInCirc{engine::Ease::InCirc};
inline constexpr Easing EaseOutCirc{engine::Ease::OutCirc};
inline constexpr Easing EaseInOutCirc{engine::Ease::InOutCirc};
inline constexpr Easing EaseInBounce{engine::Ease::InBounce};
inline constexpr Easing EaseOutBounce{engine::Ease::OutBounce};
inline constexpr Easing EaseInOutBounce{engine::Ease::InOutBounce};
inline constexpr Easing EaseInBack{engine::Ease::InBack};
inline constexpr Easing EaseOutBack{engine::Ease::OutBack};
inline constexpr Easing EaseInOutBack{engine::Ease::InOutBack};
inline constexpr Easing EaseInElastic{engine::Ease::InElastic};
inline constexpr Easing EaseOutElastic{engine::Ease::OutElastic};
inline constexpr Easing EaseInOutElastic{engine::Ease::InOutElastic};

/// The progress is clamped.
float Linear(float value);
float Linear(float start, float end, float value);
/// Between angles in degrees, by the shorter way. The result may leave 0..360.
float Slerp(float value);
float Slerp(float start, float end, float value);
/// Swings around the end before it settles. The progress is clamped.
float Spring(float value);
float Spring(float start, float end, float value);
/// A dying vibration around zero.
float Punch(float amplitude, float value);

} // namespace KivoGames::Utilities::EaseFunctionHelper
