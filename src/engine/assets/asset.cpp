/*
 * Turns a value in a document into the asset that it names or holds. Records and strings take
 * different ways through the store, then share one class check.
 */
#include "engine/assets/asset.h"

#include "engine/assets/asset_store.h"
#include "engine/core/type_name.h"

#include <fmt/core.h>

namespace engine {
namespace {

AssetRef<Asset> LoadNamed(const Reader& reader) {
    const std::string& name = reader.String();
    try {
        // Within "ui/shop", "#coin" stands for "ui/shop#coin".
        return Assets().LoadAny(name.starts_with('#') ? reader.Context().origin + name : name);
    } catch (const DataError& error) {
        reader.Fail(error.what());
    }
}

} // namespace

std::string_view Asset::Name() const {
    // Without a separator the search gives npos, and adding 1 wraps it to 0, so the whole path is
    // the name.
    return std::string_view(path).substr(path.find_last_of("/#") + 1);
}

AssetRef<Asset> ReadAsset(const Reader& reader, const std::type_info& wanted, bool (*isWanted)(const Asset&)) {
    if (reader.IsNull()) {
        return nullptr;
    }
    AssetRef<Asset> asset = reader.IsRecord() ? Assets().LoadEmbedded(reader) : LoadNamed(reader);
    const Asset& found = *asset;
    if (!isWanted(found)) {
        reader.Fail(fmt::format("expected a {}, found a {}", TypeName(wanted), TypeName(typeid(found))));
    }
    if (auto* assetsMet = reader.Context().assetsMet) {
        assetsMet->push_back(asset);
    }
    return asset;
}

} // namespace engine
