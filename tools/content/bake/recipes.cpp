/*
 * Looks through the source folder and decides from each file's extension and folder what has to be
 * made of it. No baking happens while the list is built: each recipe carries a closure that does
 * its work once it is handed a Workbench. Sprites are gathered by folder first, because one atlas
 * takes all of a folder's files.
 */
#include "content/bake/recipes.h"

#include "content/bake/atlas.h"
#include "content/bake/music.h"
#include "content/bake/picture.h"

namespace baking {

namespace {

constexpr const char* FONTS[] = {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"};

// The paths are relative to the folder, and the set sorts them, so the recipes do not depend on
// the order in which the disk lists its files.
std::set<Path> FilesBelow(const Path& folder) {
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.insert(entry.path().lexically_relative(folder));
        }
    }
    return files;
}

Recipe Copy(const Path& source, const std::string& result) {
    // The closure copies both arguments, which must outlive this call.
    return {result, source.generic_string(), [=](Workbench& bench) { bench.Write(result, bench.Read(source)); }};
}

Recipe Atlas(const Path& folder, const std::vector<Path>& files) {
    // A new or removed sprite alters this text even when no file that was read before has changed.
    // The slash cannot occur in a file name, so two different lists never look alike.
    std::string members;
    for (const Path& file : files) {
        members += file.filename().string() + "/";
    }
    return {folder.generic_string(), members, [=](Workbench& bench) { BakeAtlas(bench, folder, files); }};
}

Recipe FromFile(const Path& source, void (*bake)(Workbench&, const Path&)) {
    return {source.generic_string(), "", [=](Workbench& bench) { bake(bench, source); }};
}

// This compares plain text, so `folder` needs its final slash: without it "art" would also match
// "artwork/a.svg".
bool IsBelow(const Path& file, std::string_view folder) {
    return file.generic_string().starts_with(folder);
}

bool IsSprite(const Path& file) {
    return IsBelow(file, "art/") && !IsBelow(file, "art/cast/") && !IsBelow(file, "art/props/");
}

} // namespace

std::vector<Recipe> FindRecipes(const Folders& folders) {
    std::vector<Recipe> recipes;
    std::map<Path, std::vector<Path>> spritesByFolder;
    for (const Path& file : FilesBelow(folders.sources)) {
        if (file.extension() == ".json") {
            recipes.push_back(Copy(file, file.generic_string()));
        } else if (file.extension() == ".score") {
            recipes.push_back(FromFile(file, BakeMusic));
        } else if (file.extension() == ".svg" && IsBelow(file, "levels/")) {
            recipes.push_back(FromFile(file, BakePicture));
        } else if (file.extension() == ".svg" && IsSprite(file)) {
            spritesByFolder[file.parent_path()].push_back(file);
        }
    }
    for (const auto& [folder, files] : spritesByFolder) {
        recipes.push_back(Atlas(folder, files));
    }
    for (const char* font : FONTS) {
        // The path is absolute because Workbench::Read appends it to the source folder, and
        // appending an absolute path replaces what stands before it.
        recipes.push_back(Copy(std::filesystem::absolute(folders.fonts / font), std::string("fonts/") + font));
    }
    return recipes;
}

} // namespace baking
