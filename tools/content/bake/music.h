#pragma once

#include "content/bake/workbench.h"

namespace baking {

/// Plays a score into an AudioClip that loops without a seam: what rings on past its end is heard at its beginning.
void BakeMusic(Workbench& bench, const Path& source);

} // namespace baking
