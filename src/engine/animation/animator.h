#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// Keyframes for objects below an animator.
struct AnimationClip final : Asset {
    /// Position is the anchored position; Alpha is that of a group, image, label or sprite.
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

    struct Track {
        static void Describe(Fields<Track>& fields);

        /// The name of an object below the animator; empty for its own.
        std::string target;
        Property property = Property::X;
        /// (seconds, value)
        Curve keys;
    };

    static void Describe(Fields<AnimationClip>& fields);
    void OnLoaded() override;

    float length = 1;
    bool loops = true;
    std::vector<Track> tracks;
};

constexpr auto EnumNames(AnimationClip::Property) {
    return Names("X", "Y", "Rotation", "Scale", "ScaleX", "ScaleY", "Alpha");
}

/// Plays one of its states' clips, beginning with the first state.
class Animator final : public Component {
public:
    struct State {
        static void Describe(Fields<State>& fields);

        std::string name;
        /// Without one the state holds still.
        AssetRef<AnimationClip> clip;
        /// The trigger that leads here from any state.
        std::string trigger;
        /// The parameter that multiplies the speed here. One that was never set is zero.
        std::string speedParameter;
    };

    static void Describe(Fields<Animator>& fields);
    /// The frame's animation phase.
    static void AdvanceAll();

    /// From its beginning. The empty name means the present state.
    void Play(std::string_view stateName);
    /// A trigger that no state has is ignored.
    void SetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    /// A trigger is a parameter too.
    bool HasParameter(std::string_view name) const;

    std::vector<State> states;
    NameMap<float> parameters;
    float speed = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Enter(std::size_t stateIndex);
    void Advance(float seconds);
    void FindTargets(const AnimationClip& clip);
    float SpeedIn(const State& state) const;

    std::size_t current = 0;
    float time = 0;
    /// One for each track of the current clip; empty until that is first played.
    std::vector<Ref<SceneObject>> targets;
};

} // namespace engine
