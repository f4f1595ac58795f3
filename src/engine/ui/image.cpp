/*
 * Draws sprites, plain boxes and raw textures into their object's rectangle. Image::Draw first
 * works out which part is shown, from the fit and the fill amount, and then chooses between a
 * plain quad, a box around a hole, a whole sprite and a cropped one. Rectangles are in the
 * object's space with y upwards, while texture regions count from the top left.
 */
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

/// Draws as much of a sprite that lies at `whole` as is within `window`.
void DrawCropped(DrawList& list, const Paint& paint, const Mat4& toScreen, const Sprite& sprite, const Rect& whole,
                 const Rect& window, Color tint) {
    const Rect shown = whole.Intersection(window);
    if (shown.IsEmpty()) {
        return;
    }
    const Vec2 texturePerUnit = sprite.region.size / whole.size;
    // To show the lowest 25 units of a sprite 100 high, the region has to start 75 units down from
    // its top.
    const Vec2 fromTopLeft(shown.min.x - whole.min.x, whole.Max().y - shown.Max().y);
    Paint textured = paint;
    textured.texture = sprite.texture.get();
    list.AddQuad(textured, toScreen, shown,
                 {sprite.region.min + fromTopLeft * texturePerUnit, shown.size * texturePerUnit}, tint);
}

} // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("fit", &Image::fit);
    fields.Add("borderScale", &Image::borderScale);
    fields.Add("fillAmount", &Image::fillAmount);
    fields.Add("hole", &Image::hole);
}

void Image::SetNativeSize() {
    Object().SetSize(PreferredSize(0));
}

Vec2 Image::PreferredSize(float width) const {
    return sprite ? sprite->size : Graphic::PreferredSize(width);
}

Rect Image::SpriteRect() const {
    Rect rect = Object().LocalRect();
    // Only Stretch may come here without a sprite, as the test for it ends the condition early. A
    // sprite without a size would be divided by below.
    if (fit == Fit::Stretch || Rect{{}, sprite->size}.IsEmpty()) {
        return rect;
    }
    const Vec2 ratio = rect.size / sprite->size;
    // A sprite of 100 by 50 in a box of 200 by 200 has the ratios 2 and 4. Contain takes 2 and
    // gives 200 by 100; otherwise 4 gives 400 by 200, whose overhang Draw crops.
    const Vec2 size = sprite->size * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {rect.Center() - size * 0.5f, size};
}

void Image::Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) {
    Rect shown = Object().LocalRect();
    if (sprite && fit == Fit::Contain) {
        shown = SpriteRect();
    }
    // The left edge stays and the right one moves in. With Contain the fill is measured on the
    // fitted sprite, not on the empty room beside it.
    shown.size.x *= Clamp01(fillAmount);
    if (shown.IsEmpty()) {
        return;
    }
    if (!sprite) {
        if (hole && hole->sprite) {
            DrawAroundHole(list, paint, toScreen, shown, tint);
        } else {
            list.AddQuad(paint, toScreen, shown, WHOLE_TEXTURE, tint);
        }
    } else if (fit == Fit::Stretch && sprite->border != Vec4(0) && borderScale > 0) {
        // A sprite with borders is fitted into the filled part instead of being cropped to it.
        list.AddSprite(paint, toScreen, shown, *sprite, tint, borderScale);
    } else if (shown == SpriteRect()) {
        list.AddSprite(paint, toScreen, shown, *sprite, tint);
    } else {
        DrawCropped(list, paint, toScreen, *sprite, SpriteRect(), shown, tint);
    }
}

void Image::DrawAroundHole(DrawList& list, const Paint& paint, const Mat4& toScreen, const Rect& box,
                           Color tint) const {
    // The hole belongs to another object, so its rectangle comes here by way of world space, as an
    // upright box.
    const Bounds inWorld = Bounds::Around(hole->SpriteRect(), hole->Object().LocalToWorld());
    const Rect opening = Rect::Between(Object().PointToLocal(inWorld.min), Object().PointToLocal(inWorld.max));

    Paint cutOut = paint;
    cutOut.isCutOut = true;
    DrawCropped(list, cutOut, toScreen, *hole->sprite, opening, box, tint);

    // Clamped to the box, so that an opening partly or wholly outside it still leaves sides that
    // cover the rest exactly.
    const Vec2 min = glm::clamp(opening.min, box.min, box.Max());
    const Vec2 max = glm::clamp(opening.Max(), min, box.Max());
    // The strips below and above take the full width, those at the left and right only the height
    // between. None overlap, so a translucent tint is not blended twice.
    for (const Rect& side :
         {Rect::Between(box.min, {box.Max().x, min.y}), Rect::Between({box.min.x, max.y}, box.Max()),
          Rect::Between({box.min.x, min.y}, {min.x, max.y}), Rect::Between({max.x, min.y}, {box.Max().x, max.y})}) {
        if (!side.IsEmpty()) {
            list.AddQuad(paint, toScreen, side, WHOLE_TEXTURE, tint);
        }
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Base<Graphic>();
    fields.Add("texture", &RawImage::texture);
    fields.Add("region", &RawImage::region);
}

void RawImage::Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) {
    Paint textured = paint;
    textured.texture = texture.get();
    list.AddQuad(textured, toScreen, Object().LocalRect(), region, tint);
}

} // namespace engine
