#pragma once

#include "engine/assets/resource_provider.h"

#include <set>

namespace engine {

/// The asset "settings/resources":
///     {"type": "ResourceCatalog",
///      "providers": {"Cutter": {"type": "SomeProvider"}},
///      "locations": [{"primaryKey": "sheet", "internalId": "art/ui"},
///                    {"primaryKey": "tick", "internalId": "icon_tick", "provider": "Cutter",
///                     "dependencies": ["sheet"]}]}
struct ResourceCatalog final : Asset {
    static void Describe(Fields<ResourceCatalog>& fields);
    void OnLoaded() override;

    NameMap<AssetRef<ResourceProvider>> providers;
    std::vector<ResourceLocation> locations;
};

/// Loads resources by key, through the providers that the catalogue names.
class ResourceManager {
public:
    /// A resource that cannot be had is a failed result; only a faulty catalogue throws.
    ResourceResult Load(std::string_view primaryKey);

    /// The location's id after `idTransformation`, if there is one.
    std::string TransformInternalId(const ResourceLocation& location) const;

    std::function<std::string(const ResourceLocation&)> idTransformation;

private:
    const ResourceCatalog& Catalog();
    ResourceResult Provide(const ResourceLocation& location);

    AssetRef<ResourceCatalog> catalog;
    std::set<const ResourceLocation*> beingLoaded;
};

ResourceManager& Resources();

} // namespace engine
