#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

/// Turns laid-out text into quads. Upright text at its resting scale is rasterised for exactly that size and set on
/// the pixel grid. At any other scale those pictures, or ones a power of two larger or smaller, are stretched, so an
/// animation is smooth and rasterises little or nothing.
class TextPainter {
public:
    /// `restingScale` is the screen pixels a unit of the text's space while nothing scales it.
    TextPainter(const TextLayout& text, const Mat4& textToScreen, float restingScale);

    /// Colour tags replace all of `color` but its alpha. `remembered`, when given, holds a place for each glyph,
    /// which keeps what the glyph looked like from one frame to the next.
    void Draw(DrawList& list, const Paint& paint, Color color, std::span<GlyphAtlas::Remembered> remembered = {}) const;
    /// The same shapes in one colour, moved by `offset`.
    void DrawShadow(DrawList& list, const Paint& paint, Color color, Vec2 offset,
                    std::span<GlyphAtlas::Remembered> remembered = {}) const;

private:
    void DrawGlyph(DrawList& list, Paint paint, const TextLayout::Glyph& glyph, Vec2 offset, Color color,
                   GlyphAtlas::Remembered* remembered) const;

    const TextLayout& layout;
    Mat4 toScreen;
    /// Of the glyphs' pictures; zero when the text is too small to see.
    float pixelSize = 0;
    bool isOnPixelGrid = false;
};

} // namespace engine
