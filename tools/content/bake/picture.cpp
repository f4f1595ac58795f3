/*
 * Bakes an SVG drawing into textures and one document that describes the composition. Each piece
 * takes the same path: an excerpt of the file is cut out with a filter that leaves out what
 * belongs elsewhere, its ink is measured where its extent matters, and the cutouts are packed into
 * a sheet whose sprites go into JSON objects. Still layers, moving parts and icons get sheets of
 * their own, while figures yield only colliders and hint areas. Positions are in world units from
 * the middle of the picture, except for a carried part, which is placed from its carrier.
 */
#include "content/bake/picture.h"

#include "content/bake/bitmap.h"
#include "content/bake/excerpt.h"
#include "content/bake/picture_parts.h"
#include "content/bake/sheet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace baking {

namespace {

/// Every icon is fitted into a square of this many art pixels.
constexpr double ICON_SIZE = 192;
/// How far a moving part is kept beyond the picture's edge, from where it may swing into view.
constexpr double OVERHANG = 30;
/// Over the whole range of a pinch, this keeps what is between the fingers close to them.
constexpr double ZOOM_PAN_MULTIPLIER = 1.6;
/// In zoom a second: a picture is whole again before the next question is open.
constexpr double ZOOM_SPEED = 4;

// An attribute counts by being there, even when its value is empty.
bool IsNotStill(Element element) {
    return element.attribute("data-answer") || element.attribute("data-motion");
}

Json SpriteObject(const std::string& name, Json sprite, const std::string& layer, std::size_t order) {
    const Json renderer{{"sprite", std::move(sprite)}, {"sortingLayer", layer}, {"sortingOrder", order}};
    return {{"name", name}, {"components", {{"SpriteRenderer", renderer}}}};
}

class PictureBaker {
public:
    PictureBaker(Workbench& workbench, const Path& source)
        : bench(workbench), library(workbench), file(library.Open(source)), parts(file), frame(file.ViewBox()),
          path(DocumentPath(source)) {}

    // The order of the children is layers, moving parts, figures. A figure's reference is read
    // back from the child just added, so the two names cannot drift apart.
    void Bake() {
        Json children;
        for (const std::string& layer : parts.layers) {
            children.push_back(Layer(layer));
        }
        for (Json& part : MovingParts()) {
            children.push_back(std::move(part));
        }
        // An explicit array, so that a picture without figures writes an empty list and not null.
        Json actors = Json::array();
        for (const auto& [name, figure] : parts.figures) {
            children.push_back(Figure(name, figure));
            actors.push_back("@" + children.back()["name"].get<std::string>());
        }
        const Json composition{{"compositionActors", actors},
                               {"spriteDefaultMaterial", "materials/sprite"},
                               {"zoomPanMultiplier", ZOOM_PAN_MULTIPLIER},
                               {"doubleClickZoomSpeed", ZOOM_SPEED}};
        bench.WriteDocument(path, {{"name", file.Name().stem().string()},
                                   {"components", {{"Composition", composition}}},
                                   {"children", children},
                                   {"assets", Icons()}});
    }

private:
    Json Layer(const std::string& name) {
        const auto omits = [&](Element element) {
            const pugi::xml_attribute layer = element.attribute("data-layer");
            // An element without data-layer is kept, so a plain group around several layers is
            // still entered. When "back" is baked, whatever is marked "front" drops out.
            return IsNotStill(element) || (layer && layer.value() != name);
        };
        const Cutout whole{Excerpt(library, {file, file.Root(), omits, IsUnseenAtRest}), frame};
        const Json sprite = BakeSheet(bench, path + "/" + name, {whole}, PICTURE_RESOLUTIONS).front();
        return SpriteObject("Layer-" + name, sprite, name, 0);
    }

    // Ink beyond `limits` is cut off first, so an element that lies wholly outside them counts as
    // drawing nothing.
    Box InkOf(Element element, const std::string& svg, const Box& limits) const {
        const Box ink = InkBounds(svg).Within(limits);
        if (ink.IsEmpty()) {
            file.Fail(element, "it draws nothing that can be seen");
        }
        return ink;
    }

    // The window is widened to even coordinates with at least one pixel to spare on each side: ink
    // from 10 to 21 gets a window from 8 to 22.
    Cutout MovingCutout(Element element) {
        // The filter is asked only about what lies below the element, so the part itself is kept
        // despite its own data-motion, while parts nested in it are left to their own cutouts.
        std::string svg = Excerpt(library, {file, element, IsNotStill, IsUnseenAtRest});
        const Box ink = InkOf(element, svg, frame.Grown(OVERHANG));
        // On even coordinates its pixels line up with those of the layer below.
        const Box window{glm::floor(ink.min / 2.0 - 0.5) * 2.0, glm::ceil(ink.max / 2.0 + 0.5) * 2.0};
        // Without a pivot of its own, a part turns about the bottom middle of its ink, because y
        // points down here.
        return {std::move(svg), window, window.Size(), file.Pivot(element).value_or(Point(ink.Center().x, ink.max.y))};
    }

    // Cutouts, sprites, objects and parts.movingParts all share one index until the last loop, so
    // none of them may be reordered or filtered before it.
    std::vector<Json> MovingParts() {
        std::vector<Cutout> cutouts;
        cutouts.reserve(parts.movingParts.size());
        for (const PictureParts::MovingPart& part : parts.movingParts) {
            cutouts.push_back(MovingCutout(part.element));
        }
        const std::vector<Json> sprites = BakeSheet(bench, path + "/moving", cutouts, PICTURE_RESOLUTIONS);

        // Two pictures side by side should not blink in unison either.
        const std::size_t firstNumber = std::hash<std::string>()(path) % 1000;
        std::vector<Json> objects;
        for (std::size_t i = 0; i < cutouts.size(); ++i) {
            const auto& [element, motion, carrier] = parts.movingParts[i];
            const auto& [svg, window, size, pivot] = cutouts[i];
            Json object = SpriteObject(fmt::format("Moving-{}", i + 1), sprites[i], "Default", i + 1);
            // A carried part is placed from its carrier's pivot: with pivots at (300, 500) and
            // (100, 300) it lands at (2, -2). It has to be set before AddMotion, which reads it as
            // the point to move about.
            object["position"] = ToJson(ToWorld(pivot, carrier ? cutouts[*carrier].pivot : frame.Center()));
            // The box is given relative to the pivot, which is the sprite's origin. Adding the
            // index gives each part of the picture a number of its own, and so its own period and
            // phase.
            AddMotion(object, motion, {window.min - pivot, window.max - pivot}, firstNumber + i);
            objects.push_back(std::move(object));
        }
        // A carrier comes before what it carries, so from the back each is complete when its turn comes.
        for (std::size_t i = objects.size(); i-- > 0;) {
            if (const std::optional<std::size_t> carrier = parts.movingParts[i].carrier) {
                // Going backwards, erasing an object leaves the indices before it alone, the
                // carrier's among them. If 2 rides on 1 and 1 on 0, then 2 moves into 1 first, and
                // 1 takes it along into 0.
                objects[*carrier]["children"].push_back(std::move(objects[i]));
                objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        return objects;
    }

    // The collider covers the ink of all the figure's groups together with its answer areas, so an
    // area that reaches beyond the drawing is still inside it. It is therefore built only after
    // both loops.
    Json Figure(const std::string& name, const PictureParts::Figure& figure) {
        Box bounds;
        for (const Element group : figure.groups) {
            bounds = bounds.With(InkBounds(Excerpt(library, {file, group, IsUnseenAtRest, IsUnseenAtRest})));
        }
        Json hintAreas = Json::array();
        Json children = Json::array();
        for (const PictureParts::Area& area : figure.areas) {
            bounds = bounds.With(BoxAround(area.outline));
            // The areas of one sub-step share their name, so each has a parent that a reference can tell apart.
            const std::string holder = fmt::format("Area-{}", children.size() + 1);
            children.push_back({{"name", holder}, {"children", Json::array({Area(area)})}});
            hintAreas.push_back(fmt::format("@{}/Hint-{}", holder, area.subStep));
        }
        if (bounds.IsEmpty()) {
            throw SourceError(file.Name(), fmt::format("the figure \"{}\" is empty", name));
        }
        // The figure has no position of its own, so the offset is counted from the middle of the
        // picture: in a frame centered on (500, 400), bounds centered on (700, 300) give (2, 1).
        const Json collider{{"size", ToJson(bounds.Size() / ART_PIXELS_PER_UNIT)},
                            {"offset", ToJson(ToWorld(bounds.Center(), frame.Center()))}};
        return {{"name", "Figure-" + name},
                {"components", {{"BoxCollider", collider}, {"CompositionActor", {{"hintAreas", hintAreas}}}}},
                {"children", children}};
    }

    // The corners are stored relative to the middle of the outline and the object is placed at
    // that middle. Neither the holder nor the figure around it has a position, so the two add up
    // to the place in the picture.
    Json Area(const PictureParts::Area& area) const {
        const Point center = BoxAround(area.outline).Center();
        Json outline;
        for (const Point& corner : area.outline) {
            outline.push_back(ToJson(ToWorld(corner, center)));
        }
        // The folder's name is used twice: a picture in "levels/garden" refers to
        // "levels/garden/garden#" followed by the sub-step.
        const Path folder = file.Name().parent_path();
        const Json answer{{"levelSubStep", (folder / folder.filename()).generic_string() + "#" + area.subStep},
                          {"hintVisualScaleMultiplier", area.markerScale}};
        return {{"name", "Hint-" + area.subStep},
                {"position", ToJson(ToWorld(center, frame.Center()))},
                {"components", {{"PolygonCollider", {{"paths", Json::array({outline})}}}, {"SubStepArea", answer}}}};
    }

    /// They have a texture of their own because they stay loaded when the picture does not.
    Json Icons() {
        std::vector<Cutout> cutouts;
        for (const auto& [name, element] : parts.icons) {
            // The last argument turns off the clipping and fading of the groups around the icon,
            // which still place it.
            std::string svg = Excerpt(library, {file, element, IsUnseenAtRest, IsUnseenAtRest, false});
            // Infinite limits cut nothing off, so an icon may be drawn outside the picture's
            // frame.
            const Box ink = InkOf(element, svg, frame.Grown(std::numeric_limits<double>::infinity()));
            // Slightly more than half the longer side leaves a thin margin: ink of 100 by 60 gets
            // a square of 104, which is then scaled to ICON_SIZE.
            const double radius = 0.52 * std::max(ink.Size().x, ink.Size().y);
            cutouts.push_back({std::move(svg), {ink.Center() - radius, ink.Center() + radius}, Point(ICON_SIZE)});
        }
        std::vector<Json> sprites = BakeSheet(bench, path + "/icons", cutouts, UI_RESOLUTIONS);
        // Sprites come back in the order of the cutouts, so a second walk over parts.icons pairs
        // each with its name.
        for (auto sprite = sprites.begin(); const auto& [name, element] : parts.icons) {
            (*sprite++)["name"] = name;
        }
        return sprites;
    }

    // Members are initialised in the order in which they stand here: `file` is opened through
    // `library`, and `parts` and `frame` are read from `file`. Moving one up would make it use
    // another before it exists.
    Workbench& bench;
    SvgLibrary library;
    const SvgFile& file;
    PictureParts parts;
    Box frame;
    std::string path;
};

} // namespace

void BakePicture(Workbench& bench, const Path& source) {
    PictureBaker(bench, source).Bake();
}

} // namespace baking
