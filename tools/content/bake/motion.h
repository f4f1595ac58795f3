#pragma once

#include "content/bake/geometry.h"
#include "content/bake/workbench.h"

#include <array>

namespace baking {

enum class Motion { Sway, Bob, Drift, Pulse, Blink, Bend };

constexpr std::array<std::string_view, 6> MOTION_NAMES{"sway", "bob", "drift", "pulse", "blink", "bend"};

/// Makes the data of a sprite's object play a motion about its origin, for ever. `ink` is what the sprite covers, in
/// art pixels from that origin. Parts of different `number` never keep time with each other.
void AddMotion(Json& object, Motion motion, const Box& ink, std::size_t number);

} // namespace baking
