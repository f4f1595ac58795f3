#pragma once

#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace engine {

/// Calls the components' per-frame hooks, and holds what was destroyed until the frame is over.
class Lifecycle {
public:
    void Join(Component& component);
    void Leave(Component& component);

    /// Calls OnStart on whatever became active since the last call, and on what those bring along.
    void StartNewcomers();
    bool HasNewcomers() const { return !newcomers.empty(); }
    void Update() { CallStarted(updating, &Component::OnUpdate); }
    void LateUpdate() { CallStarted(lateUpdating, &Component::OnLateUpdate); }
    /// For a component whose class has no hook of its own for every frame: it is not called again until it next
    /// becomes active.
    void SkipUpdates(Component& component) { updating.Remove(component); }
    void SkipLateUpdates(Component& component) { lateUpdating.Remove(component); }
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    void DestroyLater(Ref<SceneObject> object) { doomed.push_back(object); }
    void Bury(std::shared_ptr<Owner> remains) { graveyard.push_back(std::move(remains)); }
    void FinishDestruction();

private:
    static void CallStarted(Roster<Component>& callees, void (Component::*hook)());

    Roster<Component> running;
    /// Of those running, the ones that may have something to do in every frame.
    Roster<Component> updating;
    Roster<Component> lateUpdating;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::shared_ptr<Owner>> graveyard;
};

} // namespace engine
