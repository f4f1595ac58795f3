#pragma once

#include "engine/scene/templates.h"

namespace engine {

/// For components of a pooled copy that want to know when it is taken out and put back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// After the copy has been activated.
    virtual void OnSpawn() = 0;
    /// Before the copy is deactivated.
    virtual void OnDespawn() = 0;
};

/// Reuses copies of templates. A returned copy rests where it is, inactive, and goes with its scene.
class ObjectPool {
public:
    /// An active copy under `parent`, with the template's local placement.
    Ref<SceneObject> Spawn(Ref<SceneObject> original, Ref<SceneObject> parent = {});

    template <std::derived_from<Component> T>
    Ref<T> Spawn(Ref<T> original, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> copy = Spawn(Ref(&original->Object()), parent);
        return copy ? copy->template Get<T>() : nullptr;
    }

    /// Nothing happens to a copy that is already resting. An object that never came from the pool is destroyed.
    void Despawn(Ref<SceneObject> copy);
    void DespawnAll();
    bool IsResting(Ref<SceneObject> copy) const;

private:
    struct Entry {
        Ref<SceneObject> copy;
        Ref<SceneObject> original;
        bool isOut = true;
    };

    std::vector<Entry> entries;
};

ObjectPool& Pool();

} // namespace engine
