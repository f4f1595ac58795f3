/*
 * Describes the fields of a location and starts each request as failed, so a provider that returns
 * without answering still leaves an error.
 */
#include "engine/assets/resource_provider.h"

namespace engine {

void ResourceLocation::Describe(Fields<ResourceLocation>& fields) {
    fields.Add("primaryKey", &ResourceLocation::primaryKey).Required();
    fields.Add("internalId", &ResourceLocation::internalId).Required();
    fields.Add("provider", &ResourceLocation::provider);
    fields.Add("dependencies", &ResourceLocation::dependencies);
}

// The request keeps a reference to `wanted`, which must outlive it.
ProvideRequest::ProvideRequest(const ResourceLocation& wanted, std::vector<AssetRef<Asset>> loadedDependencies)
    : location(wanted), dependencies(std::move(loadedDependencies)) {
    Fail("The provider did not complete the request for " + location.primaryKey);
}

} // namespace engine
