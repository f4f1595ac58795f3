#pragma once

#include "content/bake/workbench.h"

#include <functional>

namespace baking {

/// One piece of work that is done, or skipped, as a whole.
struct Recipe {
    /// The source file or folder that it is about.
    std::string name;
    /// Whatever decides its result besides the bytes that it reads.
    std::string settings;
    std::function<void(Workbench&)> make;
};

/// Everything that the sources call for.
std::vector<Recipe> FindRecipes(const Folders& folders);

} // namespace baking
