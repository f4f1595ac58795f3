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

    struct Key {
        bool operator==(const Key&) const = default;

        const Font* font = nullptr;
        std::uint32_t glyph = 0;
        int quarterPixels = 0;
        int phase = 0;
    };
    /// A copy of what was found last for one glyph of a text, kept beside the text, so that a text drawn the same
    /// way frame after frame reads no table: on a still screen the table's scattered entries cost more than all the
    /// rest of the drawing of the text.
    struct Remembered {
        Key key;
        /// Of the atlas's contents; none is zero.
        std::uint64_t generation = 0;
        Entry entry;
    };

    /// `pixelSize` is rounded to a quarter.
    const Entry& Find(Font& font, std::uint32_t glyph, float pixelSize, int phase);
    /// The same, through what `remembered` holds when it is still true, and which it holds afterwards.
    const Entry& Find(Font& font, std::uint32_t glyph, float pixelSize, int phase, Remembered& remembered);

    std::size_t GlyphCount() const { return entries.size(); }
    std::size_t PageCount() const { return pages.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    /// Only between frames: the draw list of this one points at the pages.
    void StartAfreshIfFull();
    Entry Add(const Font::Bitmap& bitmap);
    /// The top left corner of a free block on the newest page.
    Vec2i Reserve(Vec2i size);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<AssetRef<Texture>> pages;
    Vec2i cursor;
    int rowHeight = 0;
    int lastFrame = 0;
    /// Rises whenever the entries are let go.
    std::uint64_t generation = 1;
};

} // namespace engine
