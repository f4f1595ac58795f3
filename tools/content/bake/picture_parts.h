#pragma once

#include "content/bake/motion.h"
#include "content/bake/svg_file.h"

namespace baking {

/// What the attributes of a picture's file say its parts are, checked and in the file's order.
struct PictureParts {
    struct Area {
        std::string subStep;
        std::vector<Point> outline;
        double markerScale = 1;
    };

    struct Figure {
        /// None for the figure that owns the areas which stand in no other.
        std::vector<Element> groups;
        std::vector<Area> areas;
    };

    struct MovingPart {
        Element element;
        Motion motion;
        /// The position in `movingParts` of the one that carries it along.
        std::optional<std::size_t> carrier;
    };

    explicit PictureParts(const SvgFile& file);

    std::set<std::string> layers;
    std::map<std::string, Figure> figures;
    std::vector<MovingPart> movingParts;
    std::map<std::string, Element> icons;
};

/// Whether it has no place in a still copy of what it belongs to: an answer area, or closed eyelids.
bool IsUnseenAtRest(Element element);

} // namespace baking
