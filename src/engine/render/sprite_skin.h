#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Bends the sprite on its object with a chain of bones, which are objects below it. Their pose when the skin is
/// created is the one in which the sprite is unbent; each part of the sprite follows the bones nearest to it.
class SpriteSkin final : public Component {
public:
    static void Describe(Fields<SpriteSkin>& fields);

    std::vector<Ref<SceneObject>> bones;
};

} // namespace engine
