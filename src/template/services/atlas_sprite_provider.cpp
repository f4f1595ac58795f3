/*
 * Answers a request for one sprite by looking it up in an atlas that the request holds as a
 * dependency; each path through Provide ends in one Succeed or one Fail.
 */
#include "template/services/atlas_sprite_provider.h"

#include "engine/assets/resource_manager.h"
#include "engine/render/sprite.h"

namespace Ostrel::AtlasSprite {

void AtlasSpriteProvider::Provide(engine::ProvideRequest& request) {
    const engine::ResourceLocation& location = request.Location();
    // Only index 0 is read, so the atlas must come first among the dependencies.
    const auto atlas = request.Dependency<engine::SpriteAtlas>(0);
    if (!atlas) {
        request.Fail("Sprite atlas failed to load for location " + location.primaryKey + ".");
    } else if (const auto sprite = atlas->Find(engine::Resources().TransformInternalId(location))) {
        request.Succeed(sprite);
    } else {
        request.Fail("Sprite failed to load for location " + location.primaryKey + ".");
    }
}

} // namespace Ostrel::AtlasSprite
