/*
 * Resolves paths to assets. LoadAny first looks for a live asset, then parses the document and has
 * Read build the asset through Make. Reading fields can come back here for further assets, so Read
 * tracks the paths in progress. Documents stay cached once parsed, while assets are held weakly
 * and last only as long as their users keep them.
 */
#include "engine/assets/asset_store.h"

#include "engine/application.h"
#include "engine/data/type_registry.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view EXTENSION = ".json";

/// Visits the assets called `name` that are written out at or below a value.
void ForEachEmbedded(const Reader& value, std::string_view name, FunctionRef<void(const Reader&)> visit) {
    if (value.IsList()) {
        value.ForEachItem([&](const Reader& item) { ForEachEmbedded(item, name, visit); });
    } else if (value.IsRecord()) {
        const std::optional<Reader> ownName = value.Find("name");
        // Records with a name but no type are not assets and are passed over.
        if (ownName && ownName->IsString() && ownName->String() == name && value.Find("type")) {
            visit(value);
        }
        value.ForEachMember([&](std::string_view, const Reader& member) { ForEachEmbedded(member, name, visit); });
    }
}

AssetRef<Asset> Make(const std::string& path, const Reader& record) {
    const Reader type = record.Member("type");
    const ClassInfo<Asset>* info = Types().FindAsset(type.String());
    if (!info) {
        type.Fail("there is no asset class " + type.String());
    }
    AssetRef<Asset> asset = info->make();
    asset->SetPath(path);
    // The cast to void gives the address of the complete object, whatever its class, which the
    // class's own field table needs. "type" and "name" are read by the store.
    info->describe().Read(dynamic_cast<void*>(asset.get()), record, {"type", "name"});
    try {
        asset->OnLoaded();
    } catch (const std::exception& error) {
        record.Fail(error.what());
    }
    return asset;
}

} // namespace

AssetRef<Asset> AssetStore::LoadAny(std::string_view path) {
    AssetRef<Asset> asset = FindLoaded(path);
    if (asset) {
        return asset;
    }
    // "ui/shop#coin" splits into the document "ui/shop" and the name "coin". Without a mark,
    // substr takes the whole path.
    const std::size_t mark = path.find('#');
    const ReadContext context{std::string(path.substr(0, mark))};
    const Reader document(Document(context.origin), context);
    if (mark == std::string_view::npos) {
        return Read(std::string(path), document);
    }
    const std::string_view name = path.substr(mark + 1);
    ForEachEmbedded(document, name, [&](const Reader& record) {
        // The search does not stop at the first match, so a duplicate name is an error instead of
        // a silent choice.
        if (asset) {
            record.Fail(fmt::format("a second asset is called \"{}\"", name));
        }
        asset = Read(std::string(path), record);
    });
    if (!asset) {
        document.Fail(fmt::format("it holds no asset called \"{}\"", name));
    }
    return asset;
}

AssetRef<Asset> AssetStore::LoadEmbedded(const Reader& record) {
    const std::string prefix = record.Context().origin + '#';
    const std::optional<Reader> name = record.Find("name");
    // A named record goes through LoadAny, so every reference to it shares one object. An unnamed
    // one is built anew on each read and never enters `loaded`; its path ends in a bare "#".
    return name && record.Find("type") ? LoadAny(prefix + name->String()) : Make(prefix, record);
}

AssetRef<Asset> AssetStore::FindLoaded(std::string_view path) const {
    const auto entry = loaded.find(path);
    // An expired entry locks to null, so the caller reads the asset again.
    return entry == loaded.end() ? nullptr : entry->second.lock();
}

AssetRef<Asset> AssetStore::Read(const std::string& path, const Reader& record) {
    // If A needs B and B needs A, the second request for A arrives before A is in `loaded` and
    // fails here instead of recursing forever.
    if (!beingRead.insert(path).second) {
        record.Fail("the asset needs itself");
    }
    try {
        AssetRef<Asset> asset = Make(path, record);
        beingRead.erase(path);
        loaded[path] = asset;
        return asset;
    } catch (...) {
        // Left in the set after a failure, the path would be reported as a cycle on the next try.
        beingRead.erase(path);
        throw;
    }
}

bool AssetStore::Exists(std::string_view path) const {
    // Disk errors count as absence, but FilePath still throws for a name that it refuses.
    std::error_code ignored;
    return defined.contains(path) || documents.contains(path) ||
           std::filesystem::is_regular_file(FilePath(path).append(EXTENSION), ignored);
}

const Json& AssetStore::Document(std::string_view path) {
    if (const auto known = documents.find(path); known != documents.end()) {
        return *known->second;
    }
    std::ostringstream text;
    if (const auto entry = defined.find(path); entry != defined.end()) {
        text << entry->second;
    } else if (const std::ifstream file(FilePath(path).append(EXTENSION), std::ios::binary); file) {
        text << file.rdbuf();
    } else {
        throw DataError(fmt::format("{}: there is no such document", path));
    }
    // The map holds pointers, so returned references stay valid as it grows. A later Define of
    // this path has no effect, since the parsed copy is found first.
    return *documents.emplace(path, ParseJson(text.view(), path)).first->second;
}

std::vector<std::string> AssetStore::ListDocuments() const {
    // The set sorts the paths and lists a document once when it is both defined and on disk.
    std::set<std::string> paths;
    for (const auto& entry : defined) {
        paths.insert(entry.first);
    }
    const std::filesystem::path folder = App().Options().contentFolder;
    // With the error code, a folder that is not there yields no files instead of throwing.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (file.path().extension() == EXTENSION) {
            // "ui/shop.json" becomes "ui/shop", with forward slashes on every platform, as in
            // asset paths.
            paths.insert(file.path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void AssetStore::Define(std::string path, std::string text) {
    defined[std::move(path)] = std::move(text);
}

std::string AssetStore::FilePath(std::string_view name) const {
    const std::filesystem::path relative(name);
    // Parts of the path are compared whole: "a..b" passes, while "a/../b" is refused even though
    // it stays inside.
    if (relative.is_absolute() || std::ranges::count(relative, "..") > 0 || name.find('\0') != name.npos) {
        throw DataError(fmt::format("{}: not a name within the content folder", name));
    }
    return fmt::format("{}/{}", App().Options().contentFolder, name);
}

void AssetStore::UnloadUnused() {
    // Drops only dead weak references; parsed documents stay.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
}

void AssetStore::ThrowWrongClass(const Asset& asset, const std::type_info& wanted) {
    throw DataError(
        fmt::format("{}: expected a {}, found a {}", asset.Path(), TypeName(wanted), TypeName(typeid(asset))));
}

AssetStore& Assets() {
    return PerRun<AssetStore>();
}

} // namespace engine
