#pragma once

#include "engine/assets/resource_provider.h"

namespace Ostrel::AtlasSprite {

/// Serves a sprite out of the atlas that is its location's first dependency.
class AtlasSpriteProvider final : public engine::ResourceProvider {
public:
    void Provide(engine::ProvideRequest& request) override;
};

} // namespace Ostrel::AtlasSprite
