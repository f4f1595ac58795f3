#include "app/game_types.h"

namespace app {

// One line a layer, from the bottom up.
void RegisterGameTypes([[maybe_unused]] engine::TypeRegistry& types) {}

} // namespace app
