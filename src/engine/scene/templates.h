#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The stored object of a template file, loaded once a run. Throws DataError.
Ref<SceneObject> LoadTemplate(std::string_view path);
/// The path that a stored object was loaded from; empty for any other object.
std::string TemplatePath(const SceneObject& object);

/// Copies an object with all below it, keeping its local placement. References within it lead into the copy.
/// `prepare` sees the copy before any OnCreate runs. Without a parent the copy goes into the newest open scene.
Ref<SceneObject> Instantiate(
    Ref<SceneObject> original, Ref<SceneObject> parent = {},
    FunctionRef<void(SceneObject&)> prepare = [](SceneObject&) {});

/// The same, given and giving one component of the top object.
template <std::derived_from<Component> T>
Ref<T> Instantiate(
    Ref<T> original, Ref<SceneObject> parent = {}, FunctionRef<void(SceneObject&)> prepare = [](SceneObject&) {}) {
    const Ref<SceneObject> copy = Instantiate(Ref(&original->Object()), parent, prepare);
    return copy ? copy->template Get<T>() : nullptr;
}

} // namespace engine
