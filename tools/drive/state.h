#pragma once

#include "engine/data/reader.h"

namespace drive {

/// What the command `state` prints about the running game.
engine::Json State();

/// The classes of the popups that exist, the framework's and the game's.
std::vector<std::string> OpenPopups();

} // namespace drive
