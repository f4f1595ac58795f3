/*
 * Finds the location of a key in the catalogue and makes its resource, either as a plain asset or
 * through a provider. Dependencies go back through Load, so chains of any depth work, and
 * `beingLoaded` catches those that loop. The catalogue is read on first use and then kept.
 */
#include "engine/assets/resource_manager.h"

#include "engine/assets/asset_store.h"
#include "engine/core/per_run.h"

#include <fmt/core.h>

namespace engine {

void ResourceCatalog::Describe(Fields<ResourceCatalog>& fields) {
    fields.Add("providers", &ResourceCatalog::providers);
    fields.Add("locations", &ResourceCatalog::locations);
}

void ResourceCatalog::OnLoaded() {
    for (const ResourceLocation& location : locations) {
        const auto provider = providers.find(location.provider);
        // Refusing unknown and null providers here lets Provide look them up and call them
        // unchecked. An empty name is fine: it means a plain asset.
        if (!location.provider.empty() && (provider == providers.end() || !provider->second)) {
            throw DataError(fmt::format("there is no provider \"{}\"", location.provider));
        }
    }
}

ResourceResult ResourceManager::Load(std::string_view primaryKey) {
    const std::vector<ResourceLocation>& locations = Catalog().locations;
    // The first location wins if a key occurs twice.
    const auto location = std::ranges::find(locations, primaryKey, &ResourceLocation::primaryKey);
    if (location == locations.end()) {
        return {nullptr, fmt::format("No location has the key {}", primaryKey)};
    }
    // If "a" needs "b" and "b" needs "a", the inner load of "a" fails as a result, and the
    // provider of "b" gets null for it. Addresses can serve as identities because the kept
    // catalogue's list is not changed here.
    if (!beingLoaded.insert(&*location).second) {
        return {nullptr, fmt::format("{} depends on itself", primaryKey)};
    }

    ResourceResult result;
    try {
        result = Provide(*location);
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    // Reached after a caught failure too, so the key can be tried again.
    beingLoaded.erase(&*location);
    return result;
}

std::string ResourceManager::TransformInternalId(const ResourceLocation& location) const {
    return idTransformation ? idTransformation(location) : location.internalId;
}

const ResourceCatalog& ResourceManager::Catalog() {
    if (!catalog) {
        catalog = Assets().Load<ResourceCatalog>("settings/resources");
    }
    return *catalog;
}

ResourceResult ResourceManager::Provide(const ResourceLocation& location) {
    if (location.provider.empty()) {
        return {Assets().LoadAny(TransformInternalId(location)), {}};
    }
    std::vector<AssetRef<Asset>> dependencies;
    dependencies.reserve(location.dependencies.size());
    for (const std::string& key : location.dependencies) {
        // A failed dependency stays in the list as null, which keeps the positions that the
        // provider asks by. Its error text is dropped.
        dependencies.push_back(Load(key).asset);
    }
    ProvideRequest request(location, std::move(dependencies));
    catalog->providers.at(location.provider)->Provide(request);
    return request.Result();
}

ResourceManager& Resources() {
    return PerRun<ResourceManager>();
}

} // namespace engine
