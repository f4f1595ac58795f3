/*
 * Lists the data fields of sprites and atlases, of which a sprite must give its texture and size,
 * and looks up an atlas's sprites by name.
 */
#include "engine/render/sprite.h"

namespace engine {

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("texture", &Sprite::texture).Required();
    fields.Add("region", &Sprite::region);
    fields.Add("size", &Sprite::size).Required();
    fields.Add("pivot", &Sprite::pivot);
    fields.Add("border", &Sprite::border);
    fields.Add("isOpaque", &Sprite::isOpaque);
    fields.Add("physicsShapes", &Sprite::physicsShapes);
}

void SpriteAtlas::Describe(Fields<SpriteAtlas>& fields) {
    fields.Add("sprites", &SpriteAtlas::sprites);
}

AssetRef<Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    // Empty entries are passed over, and the first of several sprites with one name wins.
    const auto found =
        std::ranges::find_if(sprites, [&](const auto& sprite) { return sprite && sprite->Name() == spriteName; });
    return found == sprites.end() ? nullptr : *found;
}

} // namespace engine
