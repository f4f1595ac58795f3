#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

// The usual tweens. Each animates its first argument from where it then stands.

namespace engine {

Tween Move(Ref<SceneObject> object, Vec3 to, float duration);
Tween MoveX(Ref<SceneObject> object, float to, float duration);
Tween MoveY(Ref<SceneObject> object, float to, float duration);
Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float duration);
Tween MoveLocalX(Ref<SceneObject> object, float to, float duration);
Tween MoveLocalY(Ref<SceneObject> object, float to, float duration);
Tween MoveAnchored(Ref<SceneObject> object, Vec2 to, float duration);
Tween MoveAnchoredX(Ref<SceneObject> object, float to, float duration);
Tween MoveAnchoredY(Ref<SceneObject> object, float to, float duration);
/// Animates the size delta.
Tween Resize(Ref<SceneObject> object, Vec2 to, float duration);
Tween Scale(Ref<SceneObject> object, Vec3 to, float duration);
Tween Scale(Ref<SceneObject> object, float to, float duration);
/// To these Euler angles by the shortest way; when Relative, by exactly these angles.
Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float duration);
/// Moves the anchored position in `jumps` arcs of that height.
Tween JumpAnchored(Ref<SceneObject> object, Vec2 to, float height, int jumps, float duration);

struct Shake {
    Vec3 strength{1};
    /// Shakes a second.
    int vibrato = 10;
    /// By how many degrees a shake may miss the direction opposite to the last.
    float randomness = 90;
    bool fadeOut = true;
};

/// Both end where they began.
Tween ShakePosition(Ref<SceneObject> object, float duration, const Shake& shake);
Tween ShakeRotation(Ref<SceneObject> object, float duration, const Shake& shake);

/// For anything with a `color`.
template <class T>
Tween Tint(Ref<T> target, Color to, float duration) {
    T* const tinted = &*target;
    return TweenValue<Color>(
        tinted, [tinted] { return tinted->color; }, [tinted](Color color) { tinted->color = color; }, to, duration);
}

/// For anything with a `color` or an `alpha`.
template <class T>
Tween Fade(Ref<T> target, float to, float duration) {
    float* alpha = nullptr;
    if constexpr (requires { target->alpha; }) {
        alpha = &target->alpha;
    } else {
        alpha = &target->color.a;
    }
    return TweenValue<float>(
        target.Get(), [alpha] { return *alpha; }, [alpha](float value) { *alpha = value; }, to, duration);
}

} // namespace engine
