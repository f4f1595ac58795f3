/*
 * Finds a glyph by font, size and phase, and on the first request rasterises it and packs it into
 * the newest page. The pages may outgrow their allowance during a frame; the first lookup of a
 * later frame then drops them all and raises generation, which makes every Remembered copy stale.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/game_time.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr std::size_t PAGES_ALLOWED = 3;
/// Empty pixels that are drawn with a glyph, so that its edges stay soft when it is scaled or turned.
constexpr int RIM = 1;

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const noexcept {
    // Phases run from 0 to 2, so each pair of size and phase gets its own number: 73 quarters at
    // phase 2 give 221.
    const std::size_t size = static_cast<std::size_t>(key.quarterPixels) * PHASES + static_cast<std::size_t>(key.phase);
    return std::hash<const Font*>()(key.font) ^ (size << 16 | key.glyph);
}

void GlyphAtlas::StartAfreshIfFull() {
    // The exchange comes first so that lastFrame is updated even when the pages are few; otherwise
    // a later call in the same frame could clear pages already in use. A fourth page is what
    // triggers the clearing.
    if (std::exchange(lastFrame, Time().FrameCount()) != Time().FrameCount() && pages.size() > PAGES_ALLOWED) {
        entries.clear();
        pages.clear();
        ++generation;
    }
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, std::uint32_t glyph, float pixelSize, int phase,
                                          Remembered& remembered) {
    // Must come before the comparison, which would otherwise accept an entry whose page is about
    // to go.
    StartAfreshIfFull();
    const Key key{&font, glyph, static_cast<int>(std::lround(pixelSize * 4)), phase};
    if (remembered.generation != generation || remembered.key != key) {
        remembered = {key, generation, Find(font, glyph, pixelSize, phase)};
    }
    return remembered.entry;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, std::uint32_t glyph, float pixelSize, int phase) {
    StartAfreshIfFull();
    // A size of 18.3 becomes 73 quarters, and the glyph is drawn at 18.25.
    const Key key{&font, glyph, static_cast<int>(std::lround(pixelSize * 4)), phase};
    const auto [place, isNew] = entries.try_emplace(key);
    if (isNew) {
        place->second = Add(font.Rasterize(glyph, key.quarterPixels / 4.0f, static_cast<float>(phase) / PHASES));
    }
    return place->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font::Bitmap& bitmap) {
    // A 10 by 12 bitmap takes a block of 12 by 14. Blank and oversized glyphs get an entry with no
    // page, which is kept like the others.
    const Vec2i size = bitmap.size + 2 * RIM;
    if (bitmap.coverage.empty() || size.x > PAGE_SIDE || size.y > PAGE_SIDE) {
        return {};
    }
    // Reserve may add a page, so pages.back() is right only after it.
    const Vec2i corner = Reserve(size);
    pages.back()->SetPixels(corner + RIM, bitmap.size, bitmap.coverage);
    return {pages.back().get(),
            {Vec2(corner) / float{PAGE_SIDE}, Vec2(size) / float{PAGE_SIDE}},
            {Vec2(bitmap.bearing - RIM), Vec2(size)}};
}

// Fills rows from left to right, each as high as its tallest block. At x 1000 a block 30 wide
// would reach 1030, past 1024, so it starts the next row. Expects a block no larger than a page.
Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (cursor.x + size.x > PAGE_SIDE) {
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    }
    if (pages.empty() || cursor.y + size.y > PAGE_SIDE) {
        pages.push_back(Texture::CreateCoverage(Vec2i(PAGE_SIDE)));
        cursor = {};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace engine
