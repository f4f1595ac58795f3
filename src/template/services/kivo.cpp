/*
 * Keeps the run's services and the settings asset in one Registry, reached through PerRun.
 * Register fills the place of a type, Registered reads it and Unregister clears it, while Settings
 * fills its own slot on first use.
 */
#include "template/services/kivo.h"

#include "engine/assets/asset_store.h"
#include "template/services/kivo_settings.h"

#include <typeindex>

namespace KivoGames {
using namespace engine;

namespace {

struct Registry {
    /// A service that died without leaving, as all do once the registry object is gone, reads as absent.
    std::unordered_map<std::type_index, Ref<Component>> services;
    AssetRef<KivoSettings> settings;
};

} // namespace

KivoSettings& Kivo::Settings() {
    AssetRef<KivoSettings>& settings = PerRun<Registry>().settings;
    if (!settings) {
        settings = Assets().LoadResource<KivoSettings>(KivoSettings::RESOURCE_NAME);
    }
    // An empty result is not remembered, so the next call tries to load again.
    if (!settings) {
        throw DataError(fmt::format("The resource \"{}\" is missing.", KivoSettings::RESOURCE_NAME));
    }
    return *settings;
}

void Kivo::Register(const std::type_info& type, Ref<Component> service) {
    // A new type gets an empty entry here. That of a dead service reads as empty too, so a
    // successor can register without Unregister.
    Ref<Component>& entry = PerRun<Registry>().services[type];
    if (entry) {
        throw std::logic_error(fmt::format("A service like {} is already registered.", TypeName(type)));
    }
    entry = service;
}

void Kivo::Unregister(const std::type_info& type) {
    PerRun<Registry>().services.erase(type);
}

Ref<Component> Kivo::Registered(const std::type_info& type) {
    const auto& services = PerRun<Registry>().services;
    const auto entry = services.find(type);
    return entry == services.end() ? nullptr : entry->second;
}

} // namespace KivoGames
