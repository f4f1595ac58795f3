/*
 * Tells where an object is on the screen and whether a finger could touch it there. Both the reach
 * test and the search by name rest on the one point that CentreOnScreen gives, so an object whose
 * centre is covered counts as out of reach even if its edges are free.
 */
#include "drive/sight.h"

#include "engine/core/device.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace drive {

using namespace engine;

Vec2 CentreOnScreen(const SceneObject& object) {
    const Vec3 rectCentre = object.PointToWorld(Vec3(object.LocalRect().Center(), 0));
    if (const Ref<Canvas> canvas = object.GetInParents<Canvas>()) {
        return canvas->WorldToScreen(rectCentre);
    }
    // Without a main camera, one found in the scenes will do.
    const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Scenes().FindComponent<Camera>();
    if (!camera) {
        throw std::runtime_error("no camera shows " + object.Path());
    }
    if (const Ref<Collider> collider = object.Get<Collider>()) {
        return camera->WorldToScreen(collider->WorldBounds().Center());
    }
    const Ref<Drawable> drawable = object.Get<Drawable>();
    return camera->WorldToScreen(drawable ? drawable->WorldBounds().Center() : rectCentre);
}

bool IsOnScreen(Vec2 point) {
    // Clamping changes a point outside: (-1, 50) becomes (0, 50) and no longer matches.
    return point == glm::clamp(point, Vec2(0), Vec2(Device().screenSize));
}

bool IsWithinReach(const SceneObject& object) {
    if (!object.GetInParents<Canvas>()) {
        return false;
    }
    // The hit may be a child, such as the label on a button, so its parents are searched for the
    // object.
    Ref<SceneObject> hit = Pointers().HitTest(CentreOnScreen(object));
    while (hit && hit.Get() != &object) {
        hit = hit->Parent();
    }
    return static_cast<bool>(hit);
}

Ref<SceneObject> FindToTap(std::string_view name) {
    const Ref<SceneObject> withinReach =
        Scenes().FindObject([&](const SceneObject& object) { return object.name == name && IsWithinReach(object); });
    // The fallback may be covered or off the screen, so a caller about to tap it must check its
    // reach again.
    return withinReach ? withinReach : Scenes().FindNamed(name);
}

Vec2 FlipVertically(Vec2 point) {
    return {point.x, static_cast<float>(Device().screenSize.y) - point.y};
}

} // namespace drive
