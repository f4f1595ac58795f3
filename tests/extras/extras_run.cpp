/*
 * Writes the active objects of a hierarchy, with their transforms and visible components, into one
 * string, so that a test can compare two states with plain equality.
 */
#include "extras_run.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace support {

using namespace engine;

std::string LooksOf(const SceneObject& top) {
    std::string looks;
    top.ForEachObject(Search::ActiveOnly, [&](SceneObject& object) {
        looks += fmt::format("\n{} {} {} {} {}", object.name, ToJson(object.LocalPosition()), ToJson(object.Size()),
                             ToJson(object.LocalScale()), ToJson(object.LocalRotation()));
        // A component prints only where it is present, so gaining or losing one changes the text
        // as well.
        if (const auto graphic = object.Get<Graphic>()) {
            looks += ToJson(*graphic);
        }
        if (const auto label = object.Get<Label>()) {
            looks += ToJson(*label);
        }
        if (const auto group = object.Get<CanvasGroup>()) {
            looks += ToJson(*group);
        }
    });
    return looks;
}

} // namespace support
