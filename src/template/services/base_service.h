#pragma once

#include "template/save/savable.h"
#include "template/services/kivo.h"

namespace KivoGames {

class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

/// The life of a service, apart from its type. Services derive from BaseService.
class ServiceComponent : public engine::Component, public IService, public SaveSystem::ISavable {
public:
    /// Registers, sets the defaults, takes the saved values and initialises. It runs once: when the component is
    /// created, or before that if someone asks for the service.
    void Init();

    /// The saved fields are filled by now.
    void Initialize() override {}
    /// Not called once the registry object is gone.
    void DeInitialize() override {}
    /// Puts into the fields what a new player gets.
    void SetDefaults() override {}

    void Load() final;
    void Save() final;

private:
    enum class Stage { Waiting, Refused, Registered, Loaded };

    virtual void Register() = 0;
    virtual void Unregister() = 0;
    virtual void ForgetInstance() = 0;

    void OnCreate() final { Init(); }
    void OnDestroy() final;

    Stage stage = Stage::Waiting;
};

/// The base of the service `T`. Its fields that carry a SavedAs mark outlast scene reloads and runs.
template <class T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): CanvasService<T> derives from it too, not only T
class BaseService : public ServiceComponent {
public:
    /// As `Kivo::GetService<T>()`, remembered until the service is destroyed.
    static engine::Ref<T> Instance() {
        if (!Cached()) {
            Cached() = Kivo::GetService<T>();
        }
        return Cached();
    }

private:
    static engine::Ref<T>& Cached() {
        struct Cache {
            engine::Ref<T> instance;
        };
        return engine::PerRun<Cache>().instance;
    }

    void Register() final { Kivo::AddService<T>(this); }
    void Unregister() final { Kivo::RemoveService<T>(this); }
    void ForgetInstance() final { Cached() = nullptr; }
};

} // namespace KivoGames
