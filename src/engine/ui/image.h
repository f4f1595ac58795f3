#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, sliced if it has a border; without one, a plain box of colour.
class Image final : public Graphic {
public:
    /// Contain and Cover keep the sprite's proportions.
    enum class Fit { Stretch, Contain, Cover };

    static void Describe(Fields<Image>& fields);

    /// Gives the object the sprite's own size.
    void SetNativeSize();
    void Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) override;
    Vec2 PreferredSize(float width) const override;

    AssetRef<Sprite> sprite;
    Fit fit = Fit::Stretch;
    float borderScale = 1;
    /// The fraction that shows, from the left. A sliced sprite is narrowed instead of cut, and keeps its end.
    float fillAmount = 1;
    /// A plain box gets a hole in the shape of this image's sprite, wherever that image stands, enabled or not.
    Ref<Image> hole;

private:
    /// Where the whole sprite lies, which with Fit::Cover is beyond the rectangle.
    Rect SpriteRect() const;
    void DrawAroundHole(DrawList& list, const Paint& paint, const Mat4& toScreen, const Rect& box, Color tint) const;
};

constexpr auto EnumNames(Image::Fit) {
    return Names("Stretch", "Contain", "Cover");
}

/// A region of a texture.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    void Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) override;

    AssetRef<Texture> texture;
    Rect region{{0, 0}, {1, 1}};
};

} // namespace engine
