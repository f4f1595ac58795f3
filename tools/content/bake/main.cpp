#include "content/bake/bake.h"

/// `content bake` without the rest of that program, for the build to run before any of the game is compiled.
int main() {
    return baking::BakeAndReport(baking::FoldersOfThisBuild());
}
