/*
 * Bakes the SVG files of one folder into a common sheet, a Sprite document for each and a
 * SpriteAtlas document that lists them. `files`, `cutouts` and `sprites` run in parallel, so one
 * index means the same picture in all three and their order must not change between the loops.
 */
#include "content/bake/atlas.h"

#include "content/bake/excerpt.h"
#include "content/bake/sheet.h"

#include <nlohmann/json.hpp>

namespace baking {

void BakeAtlas(Workbench& bench, const Path& folder, const std::vector<Path>& files) {
    SvgLibrary library(bench);
    std::vector<Cutout> cutouts;
    for (const Path& name : files) {
        const SvgFile& file = library.Open(name);
        Cutout& cutout = cutouts.emplace_back(Cutout{Excerpt(library, {file, file.Root()}), file.ViewBox()});
        // A file without a pivot keeps the default of Cutout.
        cutout.pivot = file.Pivot(file.Root()).value_or(cutout.pivot);
    }

    const Resolutions& resolutions = folder == "art/backdrop" ? BACKDROP_RESOLUTIONS : UI_RESOLUTIONS;
    std::vector<Json> sprites = BakeSheet(bench, folder.generic_string(), cutouts, resolutions);
    Json paths;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SvgFile& file = library.Open(files[i]);
        // No numbers means no border, and the key is then left out of the document.
        if (const std::vector<double> border = file.Numbers(file.Root(), "data-border", 4); !border.empty()) {
            sprites[i]["border"] = border;
        }
        // SVG's y grows downwards, so the window's largest y is the bottom edge and `low` the
        // lower left corner in world units.
        const Point low = ToWorld({cutouts[i].window.min.x, cutouts[i].window.max.y}, cutouts[i].pivot);
        const Point high = low + cutouts[i].size / ART_PIXELS_PER_UNIT;
        // The physics shape is a single outline, the full rectangle, from the lower left corner by
        // way of the upper left.
        const Json outline{ToJson(low), ToJson({low.x, high.y}), ToJson(high), ToJson({high.x, low.y})};
        sprites[i]["physicsShapes"] = Json::array({outline});

        paths.push_back(DocumentPath(files[i]));
        bench.WriteDocument(paths.back(), sprites[i]);
    }
    bench.WriteDocument(folder.generic_string(), {{"type", "SpriteAtlas"}, {"sprites", paths}});
}

} // namespace baking
