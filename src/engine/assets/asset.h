#pragma once

#include "engine/data/fields.h"

#include <memory>

namespace engine {

/// Shared data with a name: a file `{"type": "Sprite", ...}`, or such a record with a "name" inside another file.
/// It stays loaded for as long as someone holds it, and work on other threads may hold it too.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    virtual ~Asset() = default;

    /// "levels/bakery/bakery" for a file, "levels/bakery/bakery#thief" for a record inside one.
    const std::string& Path() const { return path; }
    /// The last word of the path.
    std::string_view Name() const;
    void SetPath(std::string newPath) { path = std::move(newPath); }

    /// Runs once the fields are read. Throw to refuse them.
    virtual void OnLoaded() {}
    /// Does ahead of time the slow work that first use would do. It runs on another thread.
    virtual void Preload() {}

private:
    std::string path;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

/// The asset that a value names or holds; null for null. `isWanted` tells whether it is of the right class.
AssetRef<Asset> ReadAsset(const Reader& reader, const std::type_info& wanted, bool (*isWanted)(const Asset&));

template <std::derived_from<Asset> T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& asset, const Reader& reader) {
        const auto isT = [](const Asset& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        asset = std::static_pointer_cast<T>(ReadAsset(reader, typeid(T), isT));
    }
    static void Write(const AssetRef<T>& asset, Writer writer) {
        if (asset) {
            writer.String(asset->Path());
        }
    }
};

} // namespace engine
