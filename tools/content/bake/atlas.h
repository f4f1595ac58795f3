#pragma once

#include "content/bake/workbench.h"

namespace baking {

/// Makes a Sprite of each SVG file, and a SpriteAtlas of them all that is named after their folder.
void BakeAtlas(Workbench& bench, const Path& folder, const std::vector<Path>& files);

} // namespace baking
