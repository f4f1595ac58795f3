#pragma once

#include "engine/scene/event_list.h"
#include "engine/scene/object_pool.h"

#include <string>

namespace support {

/// What the probes of this run have been through, as "name.Hook " for each call.
std::string TakeJournal();

/// A component that records its hooks and lets a test act inside them.
class Probe final : public engine::Component, public engine::IPoolable {
public:
    static void Describe(engine::Fields<Probe>& fields);

    void Add(int amount) { number += amount; }

    int number = 0;
    int creationOrder = 0;
    engine::Ref<Probe> other;
    engine::EventList<int> onPing;
    /// Raised with the name of each hook.
    engine::Event<std::string_view> OnHook;

private:
    void Record(std::string_view hook);

    int CreationOrder() const override { return creationOrder; }
    void OnCreate() override { Record("Create"); }
    void OnEnable() override { Record("Enable"); }
    void OnStart() override { Record("Start"); }
    void OnUpdate() override { Record("Update"); }
    void OnLateUpdate() override { Record("Late"); }
    void OnDisable() override { Record("Disable"); }
    void OnDestroy() override { Record("Destroy"); }
    void OnApplicationPause(bool isPaused) override { Record(isPaused ? "Pause" : "Resume"); }
    void OnSpawn() override { Record("Spawn"); }
    void OnDespawn() override { Record("Despawn"); }
};

} // namespace support
