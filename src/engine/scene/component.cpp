/*
 * Moves a component through its life and calls the hook that each change makes due. CatchUp
 * compares what should run with what does run, and both enabling and retiring go through it. Stage
 * and flag change before the hooks are called, so a hook that comes back here does not set off the
 * same call twice.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"

namespace engine {

std::string Component::Whereabouts() const {
    return fmt::format("{} ({})", object->Path(), Owner::Whereabouts());
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    CatchUp();
}

void Component::DestroyNow() {
    if (stage == Stage::Destroyed) {
        return;
    }
    Retire();
    Expire();
    // Searched for only now, since the hooks above may have changed the list.
    const auto place = std::ranges::find(object->components, this, &std::unique_ptr<Component>::get);
    // The lifecycle takes ownership, so the component is not deleted while its own method is still
    // running. Only the emptied slot is erased.
    PerRun<Lifecycle>().Bury(std::move(*place));
    object->components.erase(place);
}

void Component::OnUpdate() {
    PerRun<Lifecycle>().SkipUpdates(*this);
}

void Component::OnLateUpdate() {
    PerRun<Lifecycle>().SkipLateUpdates(*this);
}

bool Component::CanRunRoutines() const {
    return IsAlive() && object->IsActive();
}

void Component::CatchUp() {
    if (!object->IsActive()) {
        StopAllRoutines();
    } else if (stage == Stage::Unborn) {
        stage = Stage::Created;
        Contain(this, [this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may itself have disabled or destroyed the component.
    const bool shouldRun = IsActiveAndEnabled() && stage != Stage::Destroyed;
    if (std::exchange(isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        PerRun<Lifecycle>().Join(*this);
        Contain(this, [this] { OnEnable(); });
    } else {
        PerRun<Lifecycle>().Leave(*this);
        Contain(this, [this] { OnDisable(); });
    }
}

void Component::Retire() {
    // With the stage already Destroyed, CatchUp can only switch off, so OnDisable comes before
    // OnDestroy. A component never created gets neither.
    const Stage before = std::exchange(stage, Stage::Destroyed);
    if (before == Stage::Created || before == Stage::Started) {
        CatchUp();
        Contain(this, [this] { OnDestroy(); });
    }
}

} // namespace engine
