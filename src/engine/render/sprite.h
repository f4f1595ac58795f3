#pragma once

#include "engine/render/texture.h"

namespace engine {

/// Art is drawn for a screen of 1080 × 1920. Such a pixel is one UI unit, and a hundred of them one world unit.
constexpr float PIXELS_PER_UNIT = 100;

/// A picture within a texture.
struct Sprite final : Asset {
    static void Describe(Fields<Sprite>& fields);
    void Preload() override { texture->Preload(); }

    AssetRef<Texture> texture;
    /// In fractions of the texture, from its top left.
    Rect region{{0, 0}, {1, 1}};
    /// In art pixels.
    Vec2 size;
    /// In fractions of the size, from the bottom left.
    Vec2 pivot{0.5f};
    /// The margins that slicing does not stretch, in art pixels: left, top, right, bottom.
    Vec4 border;
    /// It has no transparent pixel, so nothing behind it needs drawing.
    bool isOpaque = false;
    /// Polygons around the pivot, in world units.
    std::vector<std::vector<Vec2>> physicsShapes;
};

/// The sprites that were baked together.
struct SpriteAtlas final : Asset {
    static void Describe(Fields<SpriteAtlas>& fields);

    /// Null when it has none of that name.
    AssetRef<Sprite> Find(std::string_view spriteName) const;

    std::vector<AssetRef<Sprite>> sprites;
};

} // namespace engine
