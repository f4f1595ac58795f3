/*
 * Walks the tree of an SVG picture once, from the root down, and files what the data- attributes
 * mark into the maps and lists of a PictureParts. The layer, figure and moving part that surround
 * an element are passed down by value, so a change made at one element reaches its descendants but
 * not its siblings. A broken rule ends the walk through SvgFile::Fail, which throws with the line.
 * The constructor runs the walk and then insists on the layer Default.
 */
#include "content/bake/picture_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace baking {

namespace {

constexpr std::array<std::string_view, 4> LAYER_NAMES{"Default", "XRay", "Infrared", "NakedVision"};

/// What an element stands in.
struct Surroundings {
    /// Empty among the definitions.
    std::string layer;
    std::string figure = "scenery";
    std::optional<std::size_t> movingPart;
};

class Surveyor {
public:
    Surveyor(const SvgFile& source, PictureParts& found) : file(source), parts(found) {}

    // The order of the tests matters. The layer comes first because figures, answer areas and
    // motions are refused without one, and the figure comes before the answer so that an element
    // with both puts the area in its own figure.
    void Visit(Element element, Surroundings around) {
        if (std::string_view(element.name()) == "defs") {
            // Forgetting the layer makes a figure or answer area among the definitions fail in
            // NameIn. Icons need no layer, so they can be defined there.
            around = {};
        }
        if (element.attribute("data-layer")) {
            around.layer = AddLayer(element);
        }
        if (element.attribute("data-figure")) {
            around.figure = NameIn(element, "data-figure", around);
            parts.figures[around.figure].groups.push_back(element);
        }
        if (element.attribute("data-answer")) {
            AddArea(element, around);
        }
        if (element.attribute("data-motion")) {
            // Until this assignment `around.movingPart` is still the outer part, which
            // AddMovingPart records as the carrier.
            around.movingPart = AddMovingPart(element, around);
        }
        if (const auto icon = element.attribute("data-icon");
            icon && !parts.icons.emplace(icon.value(), element).second) {
            file.Fail(element, fmt::format("there already is an icon \"{}\"", icon.value()));
        }
        for (const Element child : element.children()) {
            Visit(child, around);
        }
    }

private:
    std::size_t OneOf(Element element, const char* attribute, std::span<const std::string_view> names) const {
        const std::string_view value = element.attribute(attribute).value();
        const auto found = std::ranges::find(names, value);
        if (found == names.end()) {
            file.Fail(element, fmt::format("{} is \"{}\", not one of {}", attribute, value, fmt::join(names, ", ")));
        }
        return found - names.begin();
    }

    std::string NameIn(Element element, const char* attribute, const Surroundings& around) const {
        std::string name = element.attribute(attribute).value();
        if (name.empty() || name.find_first_of("/#@") != std::string::npos) {
            file.Fail(element, fmt::format("{} needs a name without /, # or @", attribute));
        }
        // The layer is empty at the root, in its children without data-layer, and among the
        // definitions.
        if (around.layer.empty()) {
            file.Fail(element, fmt::format("{} stands outside the layers", attribute));
        }
        return name;
    }

    std::string AddLayer(Element element) {
        // This also keeps layers from nesting. Several groups may name the same layer, since
        // `layers` is a set.
        if (element.parent() != file.Root()) {
            file.Fail(element, "a layer must be a child of the root");
        }
        return *parts.layers.emplace(LAYER_NAMES[OneOf(element, "data-layer", LAYER_NAMES)]).first;
    }

    void AddArea(Element element, const Surroundings& around) {
        PictureParts::Area area{NameIn(element, "data-answer", around)};
        const std::vector<double> numbers = file.Numbers(element, "points");
        // Three points are six numbers. The loop below reads them in pairs, so an odd count must
        // not get past here.
        if (std::string_view(element.name()) != "polygon" || numbers.size() < 6 || numbers.size() % 2 != 0) {
            file.Fail(element, "an answer area must be a polygon of three points or more");
        }
        // Outlines are kept in the root's coordinates, whatever transforms lie between.
        const Matrix placement = file.Placement(element);
        for (std::size_t i = 0; i < numbers.size(); i += 2) {
            area.outline.push_back(Transformed(placement, {numbers[i], numbers[i + 1]}));
        }
        if (const std::vector<double> scale = file.Numbers(element, "data-marker-scale", 1); !scale.empty()) {
            area.markerScale = scale.front();
        }
        parts.figures[around.figure].areas.push_back(std::move(area));
    }

    std::size_t AddMovingPart(Element element, const Surroundings& around) {
        if (around.layer != "Default") {
            file.Fail(element, "only what is in the layer Default can move");
        }
        // The index becomes the enumerator, so MOTION_NAMES has to list the names in the order of
        // Motion.
        const auto motion = static_cast<Motion>(OneOf(element, "data-motion", MOTION_NAMES));
        // An outer part is added before the walk goes into its children, so a carrier's position
        // is always smaller than that of the part it carries.
        parts.movingParts.push_back({element, motion, around.movingPart});
        return parts.movingParts.size() - 1;
    }

    const SvgFile& file;
    PictureParts& parts;
};

} // namespace

PictureParts::PictureParts(const SvgFile& file) {
    Surveyor(file, *this).Visit(file.Root(), {});
    if (!layers.contains("Default")) {
        file.Fail(file.Root(), "there is no group with data-layer=\"Default\"");
    }
}

bool IsUnseenAtRest(Element element) {
    return element.attribute("data-answer") || std::string_view(element.attribute("data-motion").value()) == "blink";
}

} // namespace baking
