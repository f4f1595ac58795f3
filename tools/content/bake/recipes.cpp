#include "content/bake/recipes.h"

namespace baking {

namespace {

constexpr const char* FONTS[] = {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"};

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
    return {result, source.generic_string(), [=](Workbench& bench) { bench.Write(result, bench.Read(source)); }};
}

} // namespace

std::vector<Recipe> FindRecipes(const Folders& folders) {
    std::vector<Recipe> recipes;
    for (const Path& file : FilesBelow(folders.sources)) {
        if (file.extension() == ".json") {
            recipes.push_back(Copy(file, file.generic_string()));
        }
    }
    for (const char* font : FONTS) {
        recipes.push_back(Copy(std::filesystem::absolute(folders.fonts / font), std::string("fonts/") + font));
    }
    return recipes;
}

} // namespace baking
