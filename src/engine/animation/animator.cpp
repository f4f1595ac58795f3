/*
 * Plays keyframe clips on an animator's object and the objects below it. Enabled animators are
 * kept in a per-run roster, and AdvanceAll moves each one on by the frame's time. Play and
 * SetTrigger only choose a state and rewind it through Enter; the pose is written by the next
 * Advance. Advance looks up the track targets when a state is first played and then applies the
 * tracks in order, so a later track wins over an earlier one of the same property.
 */
#include "engine/animation/animator.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/roster.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Only the first component found is changed, in the order group, graphic, sprite. An object with
// none of them is left as it is.
void SetAlpha(SceneObject& object, float alpha) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (const Ref<Graphic> graphic = object.Get<Graphic>()) {
        graphic->color.a = alpha;
    } else if (const Ref<SpriteRenderer> sprite = object.Get<SpriteRenderer>()) {
        sprite->color.a = alpha;
    }
}

// Position and scale are read afresh for each track so that tracks for single axes combine: X = 35
// on an object at (10, 20) gives (35, 20), and a Y track after it keeps the 35. Rotation sets the
// other two angles to zero.
void Set(SceneObject& object, AnimationClip::Property property, float value) {
    using enum AnimationClip::Property;
    const Vec2 position = object.AnchoredPosition();
    const Vec3 scale = object.LocalScale();
    switch (property) {
    case X:
        return object.SetAnchoredPosition({value, position.y});
    case Y:
        return object.SetAnchoredPosition({position.x, value});
    case Rotation:
        return object.SetLocalEulerAngles({0, 0, value});
    case Scale:
        return object.SetLocalScale(value);
    case ScaleX:
        return object.SetLocalScale({value, scale.y, scale.z});
    case ScaleY:
        return object.SetLocalScale({scale.x, value, scale.z});
    case Alpha:
        return SetAlpha(object, value);
    }
}

} // namespace

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.Add("target", &Track::target);
    fields.Add("property", &Track::property).Required();
    fields.Add("keys", &Track::keys).Required();
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length);
    fields.Add("loops", &AnimationClip::loops);
    fields.Add("tracks", &AnimationClip::tracks);
}

void AnimationClip::OnLoaded() {
    // Advance wraps or clamps time by the length, and neither works with a length of zero or less.
    if (length <= 0) {
        throw DataError("a clip's length must be above zero");
    }
}

void Animator::State::Describe(Fields<State>& fields) {
    fields.Add("name", &State::name);
    fields.Add("clip", &State::clip);
    fields.Add("trigger", &State::trigger);
    fields.Add("speedParameter", &State::speedParameter);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("states", &Animator::states);
    fields.Add("parameters", &Animator::parameters);
    fields.Add("speed", &Animator::speed);
}

void Animator::AdvanceAll() {
    PerRun<Roster<Animator>>().ForEach(
        [](Animator& animator) { Contain(&animator, [&] { animator.Advance(Time().Delta()); }); });
}

// The empty name is tested before the search result, so it restarts the present state even if some
// state has no name. An unknown name logs a warning and lets the present state play on.
void Animator::Play(std::string_view stateName) {
    const auto state = std::ranges::find(states, stateName, &State::name);
    if (stateName.empty()) {
        Enter(current);
    } else if (state != states.end()) {
        Enter(state - states.begin());
    } else {
        LogWarning("{} has no state \"{}\"", Whereabouts(), stateName);
    }
}

void Animator::SetTrigger(std::string_view name) {
    // A state without a trigger stores an empty string, which an empty name would match. If
    // several states share a trigger, the first is entered; triggering the present state restarts
    // it.
    if (const auto state = std::ranges::find(states, name, &State::trigger); !name.empty() && state != states.end()) {
        Enter(state - states.begin());
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters.insert_or_assign(std::string(name), value);
}

bool Animator::HasParameter(std::string_view name) const {
    const auto usesIt = [&](const State& state) { return state.trigger == name || state.speedParameter == name; };
    return !name.empty() && (parameters.contains(name) || std::ranges::any_of(states, usesIt));
}

void Animator::OnEnable() {
    PerRun<Roster<Animator>>().Add(*this);
}

void Animator::OnDisable() {
    PerRun<Roster<Animator>>().Remove(*this);
    // Whatever is hidden and shown again begins anew; an animator that was only switched off goes on.
    if (!Object().IsActive()) {
        Enter(0);
    }
}

// Takes any index, since Advance checks it. The targets must be cleared here because Advance
// compares only their number with the track count, and the old state's clip may have just as many
// tracks.
void Animator::Enter(std::size_t stateIndex) {
    current = stateIndex;
    time = 0;
    targets.clear();
}

void Animator::Advance(float seconds) {
    if (current >= states.size() || !states[current].clip) {
        return;
    }
    const AnimationClip& clip = *states[current].clip;
    time += seconds * SpeedIn(states[current]);
    // With a length of 2, a time of 2.15 wraps to 0.15 in a looping clip and stays at 2 otherwise.
    // glm::mod rounds down, so a negative speed wraps too: -0.1 becomes 1.9.
    time = clip.loops ? glm::mod(time, clip.length) : std::clamp(time, 0.0f, clip.length);

    if (targets.size() != clip.tracks.size()) {
        FindTargets(clip);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]) {
            Set(*targets[i], clip.tracks[i].property, clip.tracks[i].keys.Evaluate(time));
        }
    }
}

// Adds an entry even for an object that is not found, because Advance pairs targets with tracks by
// index and skips the empty ones. The fault is reported once per entry into the state, not in each
// frame.
void Animator::FindTargets(const AnimationClip& clip) {
    targets.clear();
    for (const AnimationClip::Track& track : clip.tracks) {
        targets.push_back(track.target.empty() ? &Object() : Object().Find(track.target));
        if (!targets.back()) {
            Log().ReportFault(fmt::format("{}: there is no \"{}\" to animate", Whereabouts(), track.target));
        }
    }
}

float Animator::SpeedIn(const State& state) const {
    if (state.speedParameter.empty()) {
        return speed;
    }
    const auto parameter = parameters.find(state.speedParameter);
    return parameter == parameters.end() ? 0 : speed * parameter->second;
}

} // namespace engine
