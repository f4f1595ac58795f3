#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_manager.h"

#include <mutex>

namespace KivoGames::Utilities {

/// A component of which one lives at a time. `T` is the deriving class. Once it is destroyed none is made on demand
/// any more, but a scene may bring a successor.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// Finds or makes the instance; empty while shutting down.
    static engine::Ref<T> Instance() {
        Shared& shared = State();
        if (shared.isShuttingDown) {
            engine::LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.", engine::TypeName<T>());
            return {};
        }
        const std::scoped_lock guard(shared.lock);
        if (!shared.instance) {
            engine::Ref<T> found = engine::Scenes().FindComponent<T>();
            if (!found) {
                found = engine::SceneObject::Create(engine::TypeName<T>() + " (Singleton)")->template AddComponent<T>();
            }
            found->TakeOver();
        }
        return shared.instance;
    }
    static engine::Ref<T> Instantiate() { return Instance(); }

    static bool HasInstance() { return State().instance && !IsShuttingDown(); }
    static bool IsInitialized() { return State().isInitialized; }
    static bool IsShuttingDown() { return State().isShuttingDown; }

protected:
    virtual void Init() {}
    virtual void DeInit() {}

    void OnCreate() override {
        if (State().instance && !IsTheInstance()) {
            engine::LogError("Another instance of {} already exists! Destroying self...",
                             engine::TypeName(typeid(*this)));
            DestroyNow();
            return;
        }
        TakeOver();
    }

    void OnDestroy() override {
        // A refused second one must not take the first down with it.
        if (IsTheInstance()) {
            ShutDown();
            DeInit();
        }
    }

    void OnApplicationQuit() override { ShutDown(); }

private:
    SingletonComponent() = default;
    friend T;

    struct Shared {
        bool isInitialized = false;
        bool isShuttingDown = false;
        std::recursive_mutex lock;
        engine::Ref<T> instance;
    };

    static Shared& State() { return engine::PerRun<Shared>(); }

    static void ShutDown() {
        State().isShuttingDown = true;
        State().isInitialized = false;
    }

    bool IsTheInstance() const { return State().instance.Get() == this; }

    void TakeOver() {
        Shared& shared = State();
        shared.instance = static_cast<T*>(this);
        shared.isShuttingDown = false;
        if (!std::exchange(shared.isInitialized, true)) {
            Init();
        }
    }
};

} // namespace KivoGames::Utilities
