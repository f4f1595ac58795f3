/*
 * Turns the text of a reference into an object or component and back. Text without "@" loads a
 * template; otherwise the search starts at the context's object and moves outward through Widen
 * until the first name is found. The caller's test then picks the object itself or one of its
 * components.
 */
#include "engine/scene/references.h"

#include "engine/scene/object_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// The next wider place to look for a name. A template's references never lead out of it.
SceneObject* Widen(SceneObject& scope) {
    if (const Ref<SceneObject> parent = scope.Parent()) {
        return parent.Get();
    }
    SceneObject* const top = &scope.GetScene().Top();
    return scope.IsTemplate() || &scope == top ? nullptr : top;
}

SceneObject& FindReferenced(const Reader& reader) {
    const std::string_view text = reader.String();
    if (!text.starts_with('@')) {
        try {
            return *LoadTemplate(text);
        } catch (const DataError& error) {
            reader.Fail(error.what());
        }
    }
    const std::string_view names = text.substr(1);
    const std::string_view first = names.substr(0, names.find('/'));
    for (SceneObject* scope = reader.Context().object; scope; scope = Widen(*scope)) {
        // A bare "@" ends here in the first round, with the own object.
        if (names.empty()) {
            return *scope;
        }
        // Only the first name widens the search. For "@Panel/Title" the nearest Panel is settled
        // on, and if it has no Title that is an error, even if a wider scope holds another Panel
        // with one. FollowNames gets the full text because it finds Panel again at its own
        // starting point.
        if (SceneObject* const found = FindNearest(*scope, first, reader)) {
            return FollowNames(*found, names, reader);
        }
    }
    reader.Fail(fmt::format("there is no object called \"{}\"", first));
}

} // namespace

Owner* CopyMap::Find(Lifetime original) const {
    const auto entry = copies.find(original.Key());
    return entry == copies.end() ? nullptr : entry->second;
}

Owner* ReadReference(const Reader& reader, const std::type_info& wanted, bool (*isWanted)(Owner&)) {
    if (reader.IsNull()) {
        return nullptr;
    }
    SceneObject& object = FindReferenced(reader);
    if (isWanted(object)) {
        return &object;
    }
    for (const auto& component : object.Components()) {
        if (isWanted(*component)) {
            return component.get();
        }
    }
    reader.Fail(fmt::format("\"{}\" has no {}", object.Path(), TypeName(wanted)));
}

// A component is written as its object's path, without its class; ReadReference picks it again by
// the wanted type. A null target writes nothing.
void WriteReference(const Owner* target, Writer writer) {
    const auto* component = dynamic_cast<const Component*>(target);
    if (const auto* object = component ? &component->Object() : dynamic_cast<const SceneObject*>(target)) {
        const std::string path = TemplatePath(*object);
        writer.String(path.empty() ? '@' + object->Path() : path);
    }
}

} // namespace engine
