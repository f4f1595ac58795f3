#pragma once

#include "engine/data/reader.h"

namespace drive {

/// What the command `state` prints about the running game.
engine::Json State();

} // namespace drive
