#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a sprite answers to the masks whose range it is in. Inside means inside any of them, outside means outside
/// all. With no such mask, an inside sprite is not drawn and an outside one is drawn whole.
/// Four masks at most may act on one sprite.
enum class Masking { None, Inside, Outside };

constexpr auto EnumNames(Masking) {
    return Names("None", "Inside", "Outside");
}

/// Draws a sprite in the world with its pivot on the object. An enabled SpriteSkin beside it bends it.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    void Draw(DrawList& list, const Mat4& worldToScreen) override;
    Bounds WorldBounds() const override;

    AssetRef<Sprite> sprite;
    AssetRef<Material> material;
    Color color;
    Masking masking = Masking::None;
    /// When given, the sprite is sliced to this size in world units.
    std::optional<Vec2> size;

private:
    Rect LocalRect() const;
    /// None when the sprite does not answer to masks.
    std::optional<Mask> FindMask(const Mat4& worldToScreen) const;
};

} // namespace engine
