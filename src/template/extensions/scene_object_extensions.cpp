/*
 * Clones components through their member descriptions, and measures or scales objects by the world
 * boxes of their renderers. Both measurements merge boxes in the same way and differ only in
 * whether disabled renderers are dropped first.
 */
#include "template/extensions/scene_object_extensions.h"

#include "engine/render/drawable.h"

namespace KivoGames::SceneObjectExtensions {

using namespace engine;

namespace {

Bounds BoxAround(const std::vector<Ref<Drawable>>& renderers) {
    // Starting with the first renderer's box keeps the world's origin out of the result when
    // nothing is drawn there.
    Bounds box = renderers.empty() ? Bounds{} : renderers.front()->WorldBounds();
    for (const auto& renderer : renderers) {
        box.Include(renderer->WorldBounds());
    }
    return box;
}

} // namespace

Ref<Component> CopyComponent(SceneObject& destination, Component& source) {
    const Described original = source.Members();
    return destination.AddComponent(source.Class(), [&](Component& copy) {
        // Casting to `void*` with dynamic_cast gives the address of the complete object, which can
        // differ from that of its Component base.
        original.description.Copy(dynamic_cast<void*>(&copy), original.object, CopyMap{});
    });
}

Bounds GetVisibleBounds(const SceneObject& object) {
    auto renderers = object.GetAllInChildren<Drawable>();
    std::erase_if(renderers, [](const Ref<Drawable>& renderer) { return !renderer->IsEnabled(); });
    return BoxAround(renderers);
}

Bounds GetBounds(const SceneObject& object) {
    return BoxAround(object.GetAllInChildren<Drawable>());
}

void ScaleToBounds(SceneObject& object, const Bounds& targetBounds) {
    const Vec3 size = GetVisibleBounds(object).Size();
    std::optional<float> factor;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (size[axis] > 0) {
            const float fitting = targetBounds.Size()[axis] / size[axis];
            // The tightest axis decides: a size of (2, 4, 0) in a target of (4, 4, 1) allows 2 and
            // 1, so the factor is 1. Without any extent the scale stays unchanged.
            factor = std::min(factor.value_or(fitting), fitting);
        }
    }
    object.SetLocalScale(object.LocalScale() * factor.value_or(1));
}

} // namespace KivoGames::SceneObjectExtensions
