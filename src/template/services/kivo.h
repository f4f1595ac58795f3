#pragma once

#include "template/services/singleton_component.h"

namespace KivoGames {

struct KivoSettings;

/// The registry of services, one of each type. The registry itself lasts for the run; this component only tells a
/// dying service whether the rest of the game lives on, so it belongs in a scene that is never reloaded.
class Kivo final : public Utilities::SingletonComponent<Kivo> {
public:
    /// Throws when another service of that type is alive.
    template <class T>
    static void AddService(engine::Ref<engine::Component> service) {
        Register(typeid(T), service);
    }

    /// Whichever service is registered as a `T` goes.
    template <class T>
    static void RemoveService(engine::Ref<engine::Component> /*service*/) {
        Unregister(typeid(T));
    }

    /// A service that stands in a scene but has not started yet starts now. Empty when there is none.
    template <class T>
    static engine::Ref<T> GetService() {
        if (!Registered(typeid(T))) {
            if (const engine::Ref<T> found = engine::Scenes().FindComponent<T>()) {
                found->Init();
            } else {
                engine::LogInfo("There is no service like : {}", engine::TypeName<T>());
            }
        }
        return Registered(typeid(T)).template Cast<T>();
    }

    /// Loaded on first use. Throws when the content has none.
    static KivoSettings& Settings();

private:
    static void Register(const std::type_info& type, engine::Ref<engine::Component> service);
    static void Unregister(const std::type_info& type);
    static engine::Ref<engine::Component> Registered(const std::type_info& type);

    int CreationOrder() const override { return -1; }
};

} // namespace KivoGames
