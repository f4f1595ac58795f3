#pragma once

#include "template/extensions/transform_extensions.h"

/// Equipping objects with components, and measuring what they draw.
namespace KivoGames::SceneObjectExtensions {

using TransformExtensions::IsTemplateObject;

template <class T>
engine::Ref<T> GetOrAddComponent(engine::SceneObject& object) {
    const engine::Ref<T> present = object.Get<T>();
    return present ? present : object.AddComponent<T>();
}

/// Adds a component of the source's own class, with the values of its described fields.
engine::Ref<engine::Component> CopyComponent(engine::SceneObject& destination, engine::Component& source);

template <std::derived_from<engine::Component> T>
engine::Ref<T> CopyComponent(engine::SceneObject& destination, T& source) {
    return CopyComponent(destination, static_cast<engine::Component&>(source)).template As<T>();
}

/// The world box around the enabled renderers on it and on the active objects below it; all zero without any.
engine::Bounds GetVisibleBounds(const engine::SceneObject& object);
/// The same with the disabled renderers too.
engine::Bounds GetBounds(const engine::SceneObject& object);
/// Scales it evenly until its visible box just fits the size of `targetBounds`. An axis along which it is flat sets
/// no limit.
void ScaleToBounds(engine::SceneObject& object, const engine::Bounds& targetBounds);

} // namespace KivoGames::SceneObjectExtensions
