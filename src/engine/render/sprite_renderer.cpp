/*
 * Draws a sprite by gathering its masks, its place and its paint, then handing them to the skin or
 * straight to the draw list. The masks come from the run's roster, filtered by this renderer's
 * sorting layer and order. Drawing and bounds share one local rectangle, so both follow the same
 * size and pivot.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/per_run.h"
#include "engine/core/roster.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_skin.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Drawable>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("material", &SpriteRenderer::material);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("masking", &SpriteRenderer::masking);
    fields.Add("size", &SpriteRenderer::size);
}

void SpriteRenderer::Draw(DrawList& list, const Mat4& worldToScreen) {
    if (!sprite) {
        return;
    }
    // The paint below points into this value, so it has to live until the drawing calls return.
    const std::optional<Mask> mask = FindMask(worldToScreen);
    const Paint paint{.texture = sprite->texture.get(), .material = material.get(), .mask = mask ? &*mask : nullptr};
    const Mat4 toScreen = worldToScreen * Object().LocalToWorld();
    if (const Ref<SpriteSkin> skin = Get<SpriteSkin>(); skin && skin->IsEnabled()) {
        skin->Draw(list, paint, toScreen, LocalRect(), sprite->region, color);
    } else {
        // A sliced sprite passes 0.01, the world units in one art pixel; one at its natural size
        // passes 0.
        list.AddSprite(paint, toScreen, LocalRect(), *sprite, color, size ? 1 / PIXELS_PER_UNIT : 0);
    }
}

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds::Around(sprite ? LocalRect() : Rect(), Object().LocalToWorld());
}

// Reads the sprite, so callers check first that there is one. A sprite of 200 by 100 pixels with a
// centred pivot gives a rectangle from (-1, -0.5) of size (2, 1).
Rect SpriteRenderer::LocalRect() const {
    const Vec2 extent = size.value_or(sprite->size / PIXELS_PER_UNIT);
    return {-sprite->pivot * extent, extent};
}

std::optional<Mask> SpriteRenderer::FindMask(const Mat4& worldToScreen) const {
    if (masking == Masking::None) {
        return std::nullopt;
    }
    Mask mask;
    // This builds "outside all of them"; "inside any" is the rest of the screen.
    PerRun<Roster<SpriteMask>>().ForEach([&](const SpriteMask& other) {
        if (other.ActsOn(sortingLayer, sortingOrder)) {
            // An inverse mask covers all but its shape, so being outside the mask means being
            // inside the shape.
            mask.Require({other.OnScreen(worldToScreen), other.isInverse ? Mask::Side::Inside : Mask::Side::Outside});
        }
    });
    // Inverting must wait until every mask is in: not outside both A and B is the same as inside A
    // or B.
    if (masking == Masking::Inside) {
        mask.Invert();
    }
    return mask;
}

} // namespace engine
