#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baking {

using Path = std::filesystem::path;

struct Folders {
    Path sources;
    Path fonts;
    Path baked;
};

Folders FoldersOfThisBuild();
/// Changes whenever the baker's own code does.
std::string_view BakerVersion();

struct BakeResult {
    /// The names of the recipes that were out of date and are so no longer, sorted.
    std::vector<std::string> baked;
    /// One line each, beginning with the file at fault.
    std::vector<std::string> errors;
};

/// Brings the baked folder up to date on all cores. A source that is at fault does not hold up the others.
BakeResult Bake(const Folders& folders);
/// The same as a command: prints the errors and returns an exit code.
int BakeAndReport(const Folders& folders);

} // namespace baking
