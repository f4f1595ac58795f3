/*
 * Keeps one entry for each copy it has made and flips the entry between out and resting. Spawn
 * wakes a resting copy of the same original or instantiates a new one; Despawn notifies the copy
 * and deactivates it. Both run component code midway, so they check the copy again after each such
 * step.
 */
#include "engine/scene/object_pool.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

void Notify(const SceneObject& copy, void (IPoolable::*notice)()) {
    for (const Ref<IPoolable>& listener : copy.GetAllInChildren<IPoolable>(Search::IncludeInactive)) {
        // An earlier listener's notice may have destroyed this one.
        if (listener) {
            Contain(&copy, [&] { (*listener.*notice)(); });
        }
    }
}

} // namespace

Ref<SceneObject> ObjectPool::Spawn(Ref<SceneObject> original, Ref<SceneObject> parent) {
    // Copies that were destroyed, for instance with their scene, leave empty entries behind.
    std::erase_if(entries, [](const Entry& entry) { return !entry.copy; });
    const auto resting =
        std::ranges::find_if(entries, [&](const Entry& entry) { return !entry.isOut && entry.original == original; });

    Ref<SceneObject> copy;
    if (resting == entries.end()) {
        copy = Instantiate(original, parent, [&](SceneObject& made) { entries.push_back({&made, original}); });
    } else {
        resting->isOut = true;
        copy = resting->copy;
        copy->SetParent(parent ? parent : &Scenes().Newest().Top());
        copy->CopyPlacement(*original);
    }
    if (copy) {
        copy->SetActive(true);
    }
    // Activation runs component hooks, which may have destroyed the copy.
    if (copy) {
        Notify(*copy, &IPoolable::OnSpawn);
    }
    return copy;
}

void ObjectPool::Despawn(Ref<SceneObject> copy) {
    if (!copy) {
        return;
    }
    const auto entry = std::ranges::find(entries, copy, &Entry::copy);
    if (entry == entries.end()) {
        copy->Destroy();
    } else if (std::exchange(entry->isOut, false)) {
        Notify(*copy, &IPoolable::OnDespawn);
        // OnDespawn may have spawned this very copy again, and then it must stay active. It is
        // looked up afresh because the notice may also have changed the entries.
        if (IsResting(copy)) {
            copy->SetActive(false);
        }
    }
}

void ObjectPool::DespawnAll() {
    // Goes through a snapshot, as notices may add or erase entries.
    for (const Entry& entry : std::vector(entries)) {
        Despawn(entry.copy);
    }
}

bool ObjectPool::IsResting(Ref<SceneObject> copy) const {
    const auto entry = std::ranges::find(entries, copy, &Entry::copy);
    return copy && entry != entries.end() && !entry->isOut;
}

ObjectPool& Pool() {
    return PerRun<ObjectPool>();
}

} // namespace engine
