/*
 * Moves, resets and inspects scene objects through their transforms. The single-axis setters go
 * through SetXY or SetXZ, which read the current world position, replace two coordinates and write
 * all three back. Visibility questions, whether asked of the object or of the camera, end in
 * Vector3Extensions::IsVisibleToCamera, which tests one point and not the object's extent.
 */
#include "template/extensions/transform_extensions.h"

#include "template/extensions/vector_extensions.h"

namespace KivoGames {

using namespace engine;

namespace TransformExtensions {

void SetX(Transform& transform, float x) {
    SetXY(transform, x, transform.Position().y);
}

void SetY(Transform& transform, float y) {
    SetXY(transform, transform.Position().x, y);
}

void SetZ(Transform& transform, float z) {
    SetXZ(transform, transform.Position().x, z);
}

void SetXY(Transform& transform, float x, float y) {
    // The position is written as a whole, so z is read back first to keep it.
    transform.SetPosition({x, y, transform.Position().z});
}

void SetXY(Transform& transform, Vec2 xy) {
    SetXY(transform, xy.x, xy.y);
}

void SetXZ(Transform& transform, float x, float z) {
    transform.SetPosition({x, transform.Position().y, z});
}

void SetXZ(Transform& transform, Vec2 xz) {
    SetXZ(transform, xz.x, xz.y);
}

void AddToPosition(Transform& transform, Vec3 vector) {
    transform.SetPosition(transform.Position() + vector);
}

Placement Pose(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

Placement LocalPose(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation()};
}

void ResetTransformation(Transform& transform) {
    // The position is set in the world but the rotation and scale are local, so an object under a
    // turned or scaled parent still takes on that parent's rotation and scale.
    transform.SetPosition(Vec3(0));
    transform.SetLocalEulerAngles(Vec3(0));
    transform.SetLocalScale(1);
}

std::vector<Ref<SceneObject>> GetChildren(const SceneObject& object) {
    return object.Children();
}

std::string GetLongName(Ref<SceneObject> object) {
    return object ? "/" + object->Path() : "";
}

void CenterOnChildren(SceneObject& parent) {
    // The early return below also keeps the mean from being divided by zero.
    const auto children = parent.Children();
    if (children.empty()) {
        return;
    }
    Vec3 sum(0);
    for (const auto& child : children) {
        sum += child->Position();
    }
    // Taken before anything moves, since moving the parent carries its children along. With the
    // parent at x = 0 and children at 2 and 4, the shift is 3.
    const Vec3 shift = sum / static_cast<float>(children.size()) - parent.Position();
    AddToPosition(parent, shift);
    // The children were carried along to 5 and 7; taking the shift off again puts them back at 2
    // and 4.
    for (const auto& child : children) {
        AddToPosition(*child, -shift);
    }
}

void SetLayer(SceneObject& root, int layer) {
    // Inactive objects are included, so one that is switched on later already has the layer.
    root.ForEachObject(Search::IncludeInactive, [layer](SceneObject& object) { object.layer = layer; });
}

bool IsVisibleToCamera(Ref<SceneObject> object, Ref<Camera> camera) {
    // The object is tested first because its position is read here; a missing camera is dealt with
    // by the called function.
    return object && Vector3Extensions::IsVisibleToCamera(object->Position(), camera);
}

bool IsTemplateObject(const SceneObject& object) {
    return object.IsTemplate();
}

} // namespace TransformExtensions

bool CameraExtensions::CanSee(Ref<Camera> camera, Ref<SceneObject> object) {
    return TransformExtensions::IsVisibleToCamera(object, camera);
}

bool CameraExtensions::CanSee(Ref<Camera> camera, Vec3 position) {
    return Vector3Extensions::IsVisibleToCamera(position, camera);
}

} // namespace KivoGames
