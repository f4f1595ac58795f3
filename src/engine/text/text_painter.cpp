/*
 * Picks a raster size for a laid-out text once, then draws its visible glyphs as quads with
 * pictures from the atlas. The constructor settles the pixel size and whether the text sits on the
 * pixel grid; Draw and DrawShadow pass glyphs to DrawGlyph, which follows those two values. The
 * layout is held by reference, so it must outlive the painter.
 */
#include "engine/text/text_painter.h"

#include "engine/core/per_run.h"
#include "engine/text/glyph_atlas.h"

#include <cmath>

namespace engine {
namespace {

constexpr float MIN_PIXEL_SIZE = 1;
/// A picture may be enlarged by this much, which covers the overshoot of a popup, before a larger one is made.
constexpr float MAX_STRETCH = 1.12f;
constexpr float MIN_DETAIL = 0.25f;
/// Above this size, half a pixel between two letters goes unseen.
constexpr float MAX_PHASED_SIZE = 48;

} // namespace

TextPainter::TextPainter(const TextLayout& text, const Mat4& textToScreen, float restingScale)
    : layout(text), toScreen(textToScreen) {
    // The text's x and y axes on the screen, relative to rest: both have length 1 while nothing
    // scales the text.
    const Vec2 right = Vec2(toScreen[0]) / restingScale;
    const Vec2 up = Vec2(toScreen[1]) / restingScale;
    const float zoom = std::max(glm::length(right), glm::length(up));
    const float restingSize = layout.FontSize() * restingScale;
    if (restingSize * zoom >= MIN_PIXEL_SIZE) {
        // Rounds the zoom up to a power of two after allowing for the stretch. A zoom of 1.1 keeps
        // detail 1, 1.5 gives 2, and 0.5 gives 0.5.
        const float detail = std::max(std::exp2(std::ceil(std::log2(zoom / MAX_STRETCH))), MIN_DETAIL);
        pixelSize = std::clamp(restingSize * detail, MIN_PIXEL_SIZE, GlyphAtlas::MAX_PIXEL_SIZE);
        // Exact equality holds when detail is 1 and the clamp changed nothing, so a picture's
        // pixel is a screen pixel.
        isOnPixelGrid =
            pixelSize == restingSize && glm::distance(right, Vec2(1, 0)) + glm::distance(up, Vec2(0, 1)) < 1e-3f;
    }
}

namespace {

GlyphAtlas::Remembered* PlaceOf(std::span<GlyphAtlas::Remembered> remembered, std::size_t glyph) {
    return glyph < remembered.size() ? &remembered[glyph] : nullptr;
}

} // namespace

void TextPainter::Draw(DrawList& list, const Paint& paint, Color color,
                       std::span<GlyphAtlas::Remembered> remembered) const {
    const std::span<const TextLayout::Glyph> glyphs = layout.Glyphs();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::optional<Color>& tagged = layout.StyleOf(glyphs[i]).color;
        DrawGlyph(list, paint, glyphs[i], {}, tagged ? tagged->WithAlpha(tagged->a * color.a) : color,
                  PlaceOf(remembered, i));
    }
}

void TextPainter::DrawShadow(DrawList& list, const Paint& paint, Color color, Vec2 offset,
                             std::span<GlyphAtlas::Remembered> remembered) const {
    const std::span<const TextLayout::Glyph> glyphs = layout.Glyphs();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        DrawGlyph(list, paint, glyphs[i], offset, color, PlaceOf(remembered, i));
    }
}

void TextPainter::DrawGlyph(DrawList& list, Paint paint, const TextLayout::Glyph& glyph, Vec2 offset, Color color,
                            GlyphAtlas::Remembered* remembered) const {
    if (pixelSize == 0 || !glyph.IsVisible()) {
        return;
    }
    Vec2 pen = glyph.pen + glyph.shape.offset * layout.FontSize() + offset;
    float unitsPerPixel = layout.FontSize() / pixelSize;
    int phase = 0;
    if (isOnPixelGrid) {
        const Vec2 exact(TransformPoint(toScreen, Vec3(pen, 0)));
        const float phases = pixelSize <= MAX_PHASED_SIZE ? GlyphAtlas::PHASES : 1;
        // Snaps x to a fraction of a pixel and splits it into a whole pixel and a phase. With 4
        // phases, 10.3 becomes 41 steps: pixel 10, phase 1.
        const float steps = std::round(exact.x * phases);
        pen = {std::floor(steps / phases), std::round(exact.y)};
        phase = static_cast<int>(steps - pen.x * phases);
        unitsPerPixel = 1;
    }

    GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    const GlyphAtlas::Entry& picture = remembered
                                           ? atlas.Find(*glyph.font, glyph.shape.id, pixelSize, phase, *remembered)
                                           : atlas.Find(*glyph.font, glyph.shape.id, pixelSize, phase);
    if (picture.page) {
        paint.texture = picture.page;
        const Rect quad{pen + picture.quad.min * unitsPerPixel, picture.quad.size * unitsPerPixel};
        // On the grid the quad is already in screen pixels, so transforming it again would
        // misplace it.
        list.AddQuad(paint, isOnPixelGrid ? Mat4(1) : toScreen, quad, picture.region, color);
    }
}

} // namespace engine
