#pragma once

#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace engine {

/// Calls the components' per-frame hooks, and holds what was destroyed until the frame is over.
class Lifecycle {
public:
    void Join(Component& component);
    void Leave(Component& component) { running.Remove(component); }

    /// Calls OnStart on whatever became active since the last call, and on what those bring along.
    void StartNewcomers();
    bool HasNewcomers() const { return !newcomers.empty(); }
    void Update() { CallStarted(&Component::OnUpdate); }
    void LateUpdate() { CallStarted(&Component::OnLateUpdate); }
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    void DestroyLater(Ref<SceneObject> object) { doomed.push_back(object); }
    void Bury(std::shared_ptr<Owner> remains) { graveyard.push_back(std::move(remains)); }
    void FinishDestruction();

private:
    void CallStarted(void (Component::*hook)());

    Roster<Component> running;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::shared_ptr<Owner>> graveyard;
};

} // namespace engine
