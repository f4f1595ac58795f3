#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"

#include <set>

namespace engine {

/// The content folder, seen as named documents and the assets in them. A path is relative to the folder and has no
/// ".json". Whatever cannot be loaded throws a DataError.
class AssetStore {
public:
    template <class T>
    AssetRef<T> Load(std::string_view path) {
        const AssetRef<Asset> asset = LoadAny(path);
        AssetRef<T> wanted = std::dynamic_pointer_cast<T>(asset);
        if (!wanted) {
            ThrowWrongClass(*asset, typeid(T));
        }
        return wanted;
    }

    /// A built-in resource: the asset of that name in "settings/", or null when there is none.
    template <class T>
    AssetRef<T> LoadResource(std::string_view name) {
        const std::string path = "settings/" + std::string(name);
        return Exists(path) ? Load<T>(path) : nullptr;
    }

    AssetRef<Asset> LoadAny(std::string_view path);
    /// An asset written out in place.
    AssetRef<Asset> LoadEmbedded(const Reader& record);

    bool Exists(std::string_view path) const;
    const Json& Document(std::string_view path);
    /// The paths of all documents, sorted.
    std::vector<std::string> ListDocuments() const;
    /// Adds a document that is not on disk, or hides one that is. Call it before that path is first used.
    void Define(std::string path, std::string text);

    /// Where a file of the content folder lies. A name that would lead out of the folder is an error.
    std::string FilePath(std::string_view name) const;

    /// Forgets the names of assets that nobody holds any more.
    void UnloadUnused();

private:
    [[noreturn]] static void ThrowWrongClass(const Asset& asset, const std::type_info& wanted);

    AssetRef<Asset> FindLoaded(std::string_view path) const;
    AssetRef<Asset> Read(const std::string& path, const Reader& record);

    NameMap<std::string> defined;
    NameMap<std::shared_ptr<const Json>> documents;
    NameMap<std::weak_ptr<Asset>> loaded;
    std::set<std::string> beingRead;
};

AssetStore& Assets();

} // namespace engine
