/*
 * Finds one arrangement for all cutouts in art pixels, then draws it once for each resolution.
 * Because the sprite records give their regions as fractions of the sheet, the same records fit
 * every variant of the texture. The arrangement is chosen against the last resolution, which must
 * therefore be the finest. All packing is done in whole grid cells, and only the results are
 * converted back to art pixels.
 */
#include "content/bake/sheet.h"

#include "content/bake/bitmap.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <optional>

namespace baking {

namespace {

/// Sprites are padded by this many art pixels and placed on a grid of that size, which keeps them apart in the
/// mipmaps that get used.
constexpr int GRID = 8;
/// The phones that have OpenGL ES 3.0 all take a texture of this many pixels.
constexpr int LARGEST_TEXTURE = 4096;

/// In art pixels.
struct Layout {
    Point size;
    int padding = 0;
    std::vector<Box> places;
};

// Rounds up, so 5 x 8 becomes 6 x 8. At half a pixel for each art pixel that is still a whole
// number of pixels.
Point EvenSize(const Cutout& cutout) {
    return glm::ceil(cutout.size / 2.0) * 2.0;
}

/// `width` and `greatestHeight` count grid cells.
std::optional<Layout> PackAtWidth(const std::vector<Cutout>& cutouts, int width, int greatestHeight) {
    std::vector<stbrp_rect> cells;
    for (const Cutout& cutout : cutouts) {
        // The 2 adds a cell of padding on either side. A cutout 20 wide takes ceil(20 / 8) + 2 = 5
        // cells.
        const Pixels size = glm::ceil(EvenSize(cutout) / double{GRID}) + 2.0;
        cells.push_back({.w = size.x, .h = size.y});
    }
    // With as many nodes as the target is wide, the packer need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, greatestHeight, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) {
        return std::nullopt;
    }

    Layout layout{.padding = GRID};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const stbrp_rect& cell = cells[i];
        // Skips the padding cell at the left and top.
        const Point corner(Pixels(cell.x + 1, cell.y + 1) * GRID);
        layout.places.push_back({corner, corner + EvenSize(cutouts[i])});
        // The sheet ends where the last used cell ends, so it can come out smaller than the width
        // and height that were tried.
        layout.size = glm::max(layout.size, Point(Pixels(cell.x + cell.w, cell.y + cell.h) * GRID));
    }
    return layout;
}

/// The layout of the least area.
Layout Pack(const std::vector<Cutout>& cutouts, double pixelsPerArtPixel) {
    // At 2.5 pixels for each art pixel this is 4096 / 2.5 = 1638.4 art pixels, which makes 204
    // whole cells.
    const double room = LARGEST_TEXTURE / pixelsPerArtPixel;
    std::optional<Layout> best;
    if (cutouts.size() == 1) {
        // With no neighbour it needs no padding.
        const Point size = EvenSize(cutouts.front());
        if (size.x <= room && size.y <= room) {
            best = Layout{size, 0, {{{0, 0}, size}}};
        }
    } else {
        const int cellsAcross = static_cast<int>(room / GRID);
        // The widest attempt need not give the least area, so narrower ones are tried in steps of
        // 4 cells. A width at which something does not fit is passed over, and of equal areas the
        // narrower wins.
        for (int width = cellsAcross; width > 0; width -= 4) {
            const std::optional<Layout> layout = PackAtWidth(cutouts, width, cellsAcross);
            if (layout && (!best || layout->size.x * layout->size.y <= best->size.x * best->size.y)) {
                best = layout;
            }
        }
    }
    if (!best) {
        throw std::runtime_error(fmt::format("its art does not fit a texture of {0} x {0} pixels", LARGEST_TEXTURE));
    }
    return *best;
}

// The region covers the evened place, while "size" keeps the cutout's own size, so the rounding
// does not change how large the sprite is.
Json SpriteRecord(const Cutout& cutout, const std::string& texture, const Box& place, Point sheetSize) {
    const Point corner = place.min / sheetSize;
    const Point extent = place.Size() / sheetSize;
    // As a fraction of the window, with y turned to count from the bottom. In a window from y = 10
    // to 30, a pivot at 15 is 0.25 from the top and is written as 0.75.
    const Point pivot = (cutout.pivot - cutout.window.min) / cutout.window.Size();
    return {{"type", "Sprite"},
            {"texture", texture},
            {"region", {corner.x, corner.y, extent.x, extent.y}},
            {"size", ToJson(cutout.size)},
            {"pivot", ToJson({pivot.x, 1 - pivot.y})},
            {"isOpaque", true}};
}

} // namespace

std::vector<Json> BakeSheet(Workbench& bench, const std::string& name, const std::vector<Cutout>& cutouts,
                            const Resolutions& resolutions) {
    if (cutouts.empty()) {
        return {};
    }
    const std::string texture = "textures/" + name;
    const Layout layout = Pack(cutouts, resolutions.back().pixelsPerArtPixel);
    std::vector<Json> sprites;
    sprites.reserve(cutouts.size());
    for (std::size_t i = 0; i < cutouts.size(); ++i) {
        sprites.push_back(SpriteRecord(cutouts[i], texture, layout.places[i], layout.size));
    }

    Json variants;
    for (const auto [screenWidth, scale] : resolutions) {
        Bitmap sheet(layout.size * scale);
        for (std::size_t i = 0; i < cutouts.size(); ++i) {
            const Box& place = layout.places[i];
            const Bitmap drawn = Bitmap::Draw(cutouts[i].svg, cutouts[i].window, place.Size() * scale);
            sheet.Paste(drawn, place.min * scale, static_cast<int>(layout.padding * scale));
            // Records start out opaque, and a single resolution with a transparent drawing is
            // enough to clear the flag.
            if (!drawn.IsOpaque()) {
                sprites[i]["isOpaque"] = false;
            }
        }
        const std::string file = fmt::format("{}@{}.png", texture, screenWidth);
        bench.Write(file, sheet.ToPng());
        variants.push_back({{"file", file}, {"screenWidth", screenWidth}});
    }
    // The document lists the images, so it is written after all of them.
    bench.WriteDocument(texture, {{"type", "Texture"}, {"variants", variants}});
    return sprites;
}

Json ToJson(Point point) {
    return {point.x, point.y};
}

} // namespace baking
