/*
 * Makes the rendering types known to a registry, first what drawing uses, such as materials and
 * textures, then cameras, masks and renderers.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_skin.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Material, Mesh, Sprite, SpriteAtlas, Texture>();
    types.Add<Camera, MeshRenderer, SpriteMask, SpriteRenderer, SpriteSkin>();
}

} // namespace engine
