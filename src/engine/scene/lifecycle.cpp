/*
 * Runs component hooks from rosters and winds up destruction in two steps. A component that joins
 * is queued once for its start, and per-frame hooks pass it over until StartNewcomers has moved it
 * to Started. FinishDestruction first destroys the doomed objects, then lets go of the buried
 * owners.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"

namespace engine {

void Lifecycle::Join(Component& component) {
    running.Add(component);
    updating.Add(component);
    lateUpdating.Add(component);
    if (component.stage == Component::Stage::Created) {
        newcomers.emplace_back(&component);
    }
}

void Lifecycle::Leave(Component& component) {
    running.Remove(component);
    updating.Remove(component);
    lateUpdating.Remove(component);
}

void Lifecycle::StartNewcomers() {
    // By index: starting one may bring more.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        // The pointer is taken out of the list first, because OnStart may append and so move the
        // list's storage.
        Component* const component = newcomers[i].Get();
        // A component that left and joined again before its start is listed twice; the stage, set
        // before OnStart, stops a second call. One that is not running now is dropped here, and
        // Join queues it again.
        if (component && component->isRunning && component->stage == Component::Stage::Created) {
            component->stage = Component::Stage::Started;
            Contain(component, [component] { component->OnStart(); });
        }
    }
    newcomers.clear();
}

void Lifecycle::NotifyPause(bool isPaused) {
    running.ForEach(
        [&](Component& component) { Contain(&component, [&] { component.OnApplicationPause(isPaused); }); });
}

void Lifecycle::NotifyQuit() {
    running.ForEach([](Component& component) { Contain(&component, [&] { component.OnApplicationQuit(); }); });
}

void Lifecycle::FinishDestruction() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (SceneObject* const object = doomed[i].Get()) {
            object->DestroyNow();
        }
    }
    doomed.clear();
    while (!graveyard.empty()) {
        // Taken off the list before it is released, so a destructor that buries something else
        // finds the list in order.
        const std::shared_ptr<Owner> remains = std::move(graveyard.back());
        graveyard.pop_back();
    }
}

void Lifecycle::CallStarted(Roster<Component>& callees, void (Component::*hook)()) {
    callees.ForEach([&](Component& component) {
        if (component.stage == Component::Stage::Started) {
            Contain(&component, [&] { (component.*hook)(); });
        }
    });
}

} // namespace engine
