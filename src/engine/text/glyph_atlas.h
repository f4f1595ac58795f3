#pragma once

#include "engine/render/texture.h"
#include "engine/text/font.h"

#include <unordered_map>

namespace engine {

/// The glyphs that have been drawn, rasterised once each and packed into textures in rows.
/// When they have outgrown their allowance, the next frame starts afresh with only those that it needs.
class GlyphAtlas {
public:
    static constexpr float MAX_PIXEL_SIZE = 256;
    /// A glyph can be had at this many positions between one pixel and the next.
    static constexpr int PHASES = 3;

    struct Entry {
        /// Null for a glyph with nothing to draw. Valid until the next frame.
        Texture* page = nullptr;
        Rect region;
        /// Around the pen, in pixels.
        Rect quad;
    };

    /// `pixelSize` is rounded to a quarter.
    const Entry& Find(Font& font, std::uint32_t glyph, float pixelSize, int phase);

    std::size_t GlyphCount() const { return entries.size(); }
    std::size_t PageCount() const { return pages.size(); }

private:
    struct Key {
        bool operator==(const Key&) const = default;

        const Font* font;
        std::uint32_t glyph;
        int quarterPixels;
        int phase;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    Entry Add(const Font::Bitmap& bitmap);
    /// The top left corner of a free block on the newest page.
    Vec2i Reserve(Vec2i size);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<AssetRef<Texture>> pages;
    Vec2i cursor;
    int rowHeight = 0;
    int lastFrame = 0;
};

} // namespace engine
