/*
 * Builds a translucent white disc around each finger that the input reports, from fresh triangles
 * at every draw. Create sets the component up with the last sorting layer and the highest order.
 * IsDrawnBy accepts only the pass without a camera, so Draw takes finger positions as they are and
 * ignores the matrix, and WorldBounds spans the screen in the same units.
 */
#include "engine/input/touch_dots.h"

#include "engine/application.h"
#include "engine/core/device.h"
#include "engine/engine_settings.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_manager.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float RADIUS_INCHES = 0.15f;
constexpr Color DOT_COLOR{1, 1, 1, 0.55f};
constexpr int SIDES = 32;

Vec2 Spoke(int index) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / SIDES;
    return Vec2(std::cos(angle), std::sin(angle)) * InchesToPixels(RADIUS_INCHES);
}

} // namespace

Ref<SceneObject> TouchDots::Create() {
    const Ref<SceneObject> holder = SceneObject::Create("TouchDots", &Scenes().Persistent().Top());
    holder->AddComponent<TouchDots>([](TouchDots& dots) {
        dots.sortingLayer = SortingLayer(App().Settings().sortingLayers.back());
        dots.sortingOrder = std::numeric_limits<int>::max();
    });
    return holder;
}

bool TouchDots::IsDrawnBy(const Camera* camera) const {
    return !camera && Gestures().showsTouches;
}

void TouchDots::Draw(DrawList& list, const Mat4& /*worldToScreen*/) {
    constexpr std::array<std::uint16_t, 3> TRIANGLE{0, 1, 2};
    for (const InputState::Finger& finger : Input().Fingers()) {
        const auto corner = [&](Vec2 offset) { return Vertex{finger.position + offset, {}, PackColor(DOT_COLOR)}; };
        for (int side = 0; side < SIDES; ++side) {
            // A wedge from the centre to two neighbouring spokes, 11.25 degrees apart. The last
            // wedge, side 31, ends at Spoke(32), a full turn, which closes the disc.
            list.AddTriangles({}, std::array{corner({}), corner(Spoke(side)), corner(Spoke(side + 1))}, TRIANGLE);
        }
    }
}

Bounds TouchDots::WorldBounds() const {
    return {{}, Vec3(Device().screenSize, 0)};
}

} // namespace engine
