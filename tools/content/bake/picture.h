#pragma once

#include "content/bake/workbench.h"

namespace baking {

/// Makes a level's picture into a template that is centred on its origin: a sprite for all that stands still in each
/// layer, one for each moving part, the figures with their answer areas, and the icons as assets inside it.
void BakePicture(Workbench& bench, const Path& source);

} // namespace baking
