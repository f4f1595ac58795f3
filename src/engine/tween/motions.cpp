/*
 * Starts tweens that move, size, turn and shake scene objects. Each motion picks a channel, a
 * getter and setter pair of the transform, and has it build a track with an end value; jumps and
 * shakes add a detour, a function of progress. The track then goes to ValueTween::Start with its
 * duration. Values travel in one four-part type, so vectors and single axes share the same tween.
 */
#include "engine/tween/motions.h"

#include "engine/core/random.h"
#include "engine/tween/value_tween.h"

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

using Value = ValueTween::Value;
using Track = ValueTween::Track;

/// One vector of a transform. Its functions hold no more than the object and the channel, one of the constants below,
/// so that they fit inside the tween rather than in memory of their own that every frame would have to fetch.
template <class Vector>
struct Channel {
    // The functions keep a reference to the object and a pointer to this channel, so both must
    // last as long as the track is used. The constants below do, having static lifetime.
    Track Whole(Transform& object, Vector to) const {
        return {.set = [&object, this](const Value& value) { (object.*set)(Vector(value)); },
                .end = Widen(to),
                .get = [&object, this] { return Widen((object.*get)()); }};
    }

    /// The other axes are left to whoever else moves them.
    template <glm::length_t axis>
    Track Axis(Transform& object, float to) const {
        return {.set =
                    [&object, this](const Value& value) {
                        // Reads the vector afresh for each step, so a MoveX and a MoveY on one
                        // object can run together without undoing each other.
                        Vector vector = (object.*get)();
                        vector[axis] = static_cast<float>(value.x);
                        (object.*set)(vector);
                    },
                .end = Value(to, 0, 0, 0),
                .get = [&object, this] { return Value((object.*get)()[axis], 0, 0, 0); }};
    }

    static Value Widen(Vector vector) {
        Value value;
        for (glm::length_t axis = 0; axis < Vector::length(); ++axis) {
            value[axis] = vector[axis];
        }
        return value;
    }

    Vector (Transform::*get)() const;
    void (Transform::*set)(Vector);
};

constexpr Channel<Vec3> WORLD{&Transform::Position, &Transform::SetPosition};
constexpr Channel<Vec3> LOCAL{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel<Vec3> SCALE{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel<Vec3> ANGLES{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Channel<Vec2> ANCHORED{&Transform::AnchoredPosition, &Transform::SetAnchoredPosition};
constexpr Channel<Vec2> SIZE{&Transform::SizeDelta, &Transform::SetSizeDelta};

/// Offsets from rest that begin and end at zero.
std::vector<Vec3> ShakeOffsets(float duration, const Shake& shake) {
    // At least two legs, so that one real offset stands between the zeros at the ends. A vibrato
    // of 10 over a duration of 0.5 gives 5 legs and 6 offsets.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * duration));
    std::vector<Vec3> offsets(count + 1);
    float degrees = Random().Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // Half a turn throws each offset to roughly the opposite side of the last; randomness, in
        // degrees, bends that direction either way.
        degrees += 180 + Random().Range(-shake.randomness, shake.randomness);
        const float angle = glm::radians(degrees);
        // With 5 legs the strength goes 1, 0.8, 0.6, 0.4 before the final zero.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        offsets[i] = Vec3(glm::cos(angle), glm::sin(angle), i % 2 == 0 ? 1 : -1) * shake.strength * fade;
    }
    return offsets;
}

Tween StartShake(SceneObject& object, const Channel<Vec3>& channel, float duration, const Shake& shake) {
    Track track = channel.Whole(object, {});
    track.detour = [offsets = ShakeOffsets(duration, shake)](float progress) {
        // Progress is spread evenly over the legs: with 6 offsets, 0.5 gives 2.5, halfway between
        // offsets 2 and 3.
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At progress 1 the place is the last offset, which has no successor; holding the start
        // one short of it makes the mix end there with a weight of 1.
        const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        return Value(glm::mix(offsets[from], offsets[from + 1], place - static_cast<float>(from)), 0);
    };
    return ValueTween::Start(object, std::move(track), duration).Relative().Eased(Ease::Linear);
}

} // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float duration) {
    return ValueTween::Start(*object, WORLD.Whole(*object, to), duration);
}

Tween MoveX(Ref<SceneObject> object, float to, float duration) {
    return ValueTween::Start(*object, WORLD.Axis<0>(*object, to), duration);
}

Tween MoveY(Ref<SceneObject> object, float to, float duration) {
    return ValueTween::Start(*object, WORLD.Axis<1>(*object, to), duration);
}

Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float duration) {
    return ValueTween::Start(*object, LOCAL.Whole(*object, to), duration);
}

Tween MoveLocalX(Ref<SceneObject> object, float to, float duration) {
    return ValueTween::Start(*object, LOCAL.Axis<0>(*object, to), duration);
}

Tween MoveLocalY(Ref<SceneObject> object, float to, float duration) {
    return ValueTween::Start(*object, LOCAL.Axis<1>(*object, to), duration);
}

Tween MoveAnchored(Ref<SceneObject> object, Vec2 to, float duration) {
    return ValueTween::Start(*object, ANCHORED.Whole(*object, to), duration);
}

Tween MoveAnchoredX(Ref<SceneObject> object, float to, float duration) {
    return ValueTween::Start(*object, ANCHORED.Axis<0>(*object, to), duration);
}

Tween MoveAnchoredY(Ref<SceneObject> object, float to, float duration) {
    return ValueTween::Start(*object, ANCHORED.Axis<1>(*object, to), duration);
}

Tween Resize(Ref<SceneObject> object, Vec2 to, float duration) {
    return ValueTween::Start(*object, SIZE.Whole(*object, to), duration);
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration) {
    return ValueTween::Start(*object, SCALE.Whole(*object, to), duration);
}

Tween Scale(Ref<SceneObject> object, float to, float duration) {
    return Scale(object, Vec3(to), duration);
}

Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float duration) {
    Track track = ANGLES.Whole(*object, degrees);
    track.isAngles = true;
    return ValueTween::Start(*object, std::move(track), duration);
}

Tween JumpAnchored(Ref<SceneObject> object, Vec2 to, float height, int jumps, float duration) {
    Track track = ANCHORED.Whole(*object, to);
    track.detour = [height, jumps](float progress) {
        // Progress is cut into equal jumps, at least one: with 3 jumps, 0.5 gives 1.5 and so the
        // top of the second. At 1 the fraction is 0, so the detour ends at zero.
        const float t = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
        return Value(0, 4 * height * t * (1 - t), 0, 0);
    };
    // An even pace gives every jump the same time.
    return ValueTween::Start(*object, std::move(track), duration).Eased(Ease::Linear);
}

Tween ShakePosition(Ref<SceneObject> object, float duration, const Shake& shake) {
    return StartShake(*object, LOCAL, duration, shake);
}

Tween ShakeRotation(Ref<SceneObject> object, float duration, const Shake& shake) {
    // The same kind of offsets go to the Euler angles, so strength is in degrees here.
    return StartShake(*object, ANGLES, duration, shake);
}

} // namespace engine
