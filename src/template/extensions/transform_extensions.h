#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace KivoGames {

struct Placement {
    engine::Vec3 position;
    engine::Quat rotation;
};

/// Placing objects. Positions are in the world unless the name says local.
namespace TransformExtensions {

void SetX(engine::Transform& transform, float x);
void SetY(engine::Transform& transform, float y);
void SetZ(engine::Transform& transform, float z);
void SetXY(engine::Transform& transform, float x, float y);
void SetXY(engine::Transform& transform, engine::Vec2 xy);
void SetXZ(engine::Transform& transform, float x, float z);
void SetXZ(engine::Transform& transform, engine::Vec2 xz);
void AddToPosition(engine::Transform& transform, engine::Vec3 vector);
Placement Pose(const engine::Transform& transform);
Placement LocalPose(const engine::Transform& transform);
/// To the world's origin, with no rotation or scale of its own.
void ResetTransformation(engine::Transform& transform);

std::vector<engine::Ref<engine::SceneObject>> GetChildren(const engine::SceneObject& object);
/// "/Root/Child"; empty for a missing object.
std::string GetLongName(engine::Ref<engine::SceneObject> object);
/// Moves it to the mean position of its children, which stay where they are. Without children it stays too.
void CenterOnChildren(engine::SceneObject& parent);
/// For it and everything below it.
void SetLayer(engine::SceneObject& root, int layer);
/// False when either is missing.
bool IsVisibleToCamera(engine::Ref<engine::SceneObject> object, engine::Ref<engine::Camera> camera);
/// True for a stored template and its parts; false for what is in play, even when kept across scenes.
bool IsTemplateObject(const engine::SceneObject& object);

/// The components of the active objects that are no further away than `proximity`.
template <std::derived_from<engine::Component> T>
std::vector<engine::Ref<T>> GetObjectsWithinProximity(const engine::Transform& transform, float proximity) {
    auto found = engine::Scenes().FindComponents<T>();
    std::erase_if(found, [&](const engine::Ref<T>& component) {
        return glm::distance(component->Object().Position(), transform.Position()) > proximity;
    });
    return found;
}

} // namespace TransformExtensions

/// The same questions, asked of the camera.
namespace CameraExtensions {

bool CanSee(engine::Ref<engine::Camera> camera, engine::Ref<engine::SceneObject> object);
bool CanSee(engine::Ref<engine::Camera> camera, engine::Vec3 position);

} // namespace CameraExtensions

} // namespace KivoGames
