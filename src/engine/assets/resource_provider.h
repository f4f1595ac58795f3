#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// Where the resource of one key comes from.
struct ResourceLocation {
    static void Describe(Fields<ResourceLocation>& fields);

    /// What it is asked for by.
    std::string primaryKey;
    /// What its provider knows it by.
    std::string internalId;
    /// One of the catalogue's providers. Without one, the id is the path of an asset.
    std::string provider;
    /// The keys of the resources that the provider is handed.
    std::vector<std::string> dependencies;
};

/// A resource, or null and why.
struct ResourceResult {
    bool Succeeded() const { return asset != nullptr; }

    AssetRef<Asset> asset;
    std::string error;
};

/// What a provider is asked for. It has failed unless the provider says otherwise.
class ProvideRequest {
public:
    ProvideRequest(const ResourceLocation& wanted, std::vector<AssetRef<Asset>> loadedDependencies);

    const ResourceLocation& Location() const { return location; }

    /// Null when there is none at that position, when it failed to load, or when it is not a `T`.
    template <class T>
    AssetRef<T> Dependency(std::size_t index) const {
        return index < dependencies.size() ? std::dynamic_pointer_cast<T>(dependencies[index]) : nullptr;
    }

    void Succeed(AssetRef<Asset> asset) { result = {std::move(asset), {}}; }
    void Fail(std::string error) { result = {nullptr, std::move(error)}; }
    const ResourceResult& Result() const { return result; }

private:
    const ResourceLocation& location;
    std::vector<AssetRef<Asset>> dependencies;
    ResourceResult result;
};

/// Makes a resource out of others. It is registered like any asset class, and created by the catalogue that names it.
class ResourceProvider : public Asset {
public:
    /// Completes the request within the call.
    virtual void Provide(ProvideRequest& request) = 0;
};

} // namespace engine
