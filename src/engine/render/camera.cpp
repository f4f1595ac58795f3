/*
 * Converts between world and screen coordinates for an orthographic camera and keeps the enabled
 * cameras in a roster, which Main searches. The conversions rest on PixelsPerUnit, one scale for
 * both axes worked out from the device's screen size at each call, so a resize needs no notice
 * here. WorldToScreenMatrix and ScreenToWorld apply the same steps in opposite directions but are
 * written separately, so they must change together.
 */
#include "engine/render/camera.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/core/roster.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// At least one pixel a side, so that a screen of size zero gives neither a scale of zero nor a
// division by zero.
Vec2 ScreenSize() {
    return glm::max(Device().screenSize, Vec2i(1));
}

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("leastWidth", &Camera::leastWidth);
    fields.Add("farDistance", &Camera::farDistance);
    fields.Add("depth", &Camera::depth);
    fields.Add("layers", &Camera::layers);
    fields.Add("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    // The test of `main` makes the first match in the roster win; with no match the result is
    // null.
    PerRun<Roster<Camera>>().ForEach([&](Camera& camera) {
        if (!main && camera.Object().tag == "MainCamera") {
            main = &camera;
        }
    });
    return main;
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    const Vec3 inView((Vec2(screenPoint) - ScreenSize() / 2.0f) / PixelsPerUnit(), screenPoint.z);
    return Object().Position() + Object().Rotation() * inView;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    return TransformPoint(WorldToScreenMatrix(), worldPoint);
}

Vec3 Camera::WorldToViewport(Vec3 worldPoint) const {
    return WorldToScreen(worldPoint) / Vec3(ScreenSize(), 1);
}

// Works in screen space, where the view is an upright box. The absolute matrix columns times half
// the box's size give how far it reaches along each screen axis, however it is turned. A turned
// box is thus judged by its upright bounds, and may pass when it lies just outside a corner.
bool Camera::Sees(const Bounds& worldBox) const {
    const Mat4 toScreen = WorldToScreenMatrix();
    Vec3 reach;
    for (const int axis : {0, 1, 2}) {
        reach += glm::abs(Vec3(toScreen[axis])) * (worldBox.Size()[axis] / 2);
    }
    const Vec3 halfView = Vec3(ScreenSize(), farDistance) / 2.0f;
    const Vec3 distance = glm::abs(TransformPoint(toScreen, worldBox.Center()) - halfView);
    return glm::all(glm::lessThanEqual(distance, halfView + reach));
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Mat4 centred = glm::translate(Mat4(1), Vec3(ScreenSize() / 2.0f, 0));
    const Mat4 scaled = glm::scale(centred, Vec3(Vec2(PixelsPerUnit()), 1));
    // Read from the right for a point: the position is taken off first, then the rotation undone,
    // its conjugate being its inverse when it has unit length.
    return glm::translate(scaled * glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Vec2 Camera::ViewSize() const {
    return ScreenSize() / PixelsPerUnit();
}

bool Camera::DrawsLayer(int layer) const {
    return std::ranges::find(layers, layer) != layers.end();
}

void Camera::OnEnable() {
    PerRun<Roster<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    PerRun<Roster<Camera>>().Remove(*this);
}

// A height of 1920 and a size of 9.6 give 1920 / 19.2 = 100 pixels a unit. With a width of 1080
// and a `leastWidth` of 12, the smaller 1080 / 12 = 90 wins, and the view shows more height.
float Camera::PixelsPerUnit() const {
    const float byHeight = ScreenSize().y / (2 * orthographicSize);
    return leastWidth > 0 ? std::min(byHeight, ScreenSize().x / leastWidth) : byHeight;
}

} // namespace engine
