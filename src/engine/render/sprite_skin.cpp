/*
 * Bends a sprite by moving the points of a grid with the bones near them. OnCreate records each
 * bone's rest pose, and Draw compares the current poses with it to get one motion per bone. Bend
 * then blends those motions for each grid point. All of this happens in the units of the skin's
 * own object, and the screen transform comes last.
 */
#include "engine/render/sprite_skin.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

/// The sprite is bent as a grid with this many points a side.
constexpr int POINTS = 8;

// Two triangles for each of the 7 by 7 cells, 294 indices in all. The first cell gives 0, 1, 9 and
// 0, 9, 8.
constexpr auto GRID_TRIANGLES = [] {
    std::array<std::uint16_t, (POINTS - 1) * (POINTS - 1) * 6> indices{};
    auto next = indices.begin();
    for (int y = 0; y + 1 < POINTS; ++y) {
        for (int x = 0; x + 1 < POINTS; ++x) {
            for (const int step : {0, 1, POINTS + 1, 0, POINTS + 1, POINTS}) {
                *next++ = static_cast<std::uint16_t>(y * POINTS + x + step);
            }
        }
    }
    return indices;
}();

float SquaredDistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 along = end - start;
    // A segment without length, such as the last bone's, would divide zero by zero here, so its
    // start is taken as the nearest point.
    const float t = along == Vec2(0) ? 0 : Clamp01(glm::dot(point - start, along) / glm::dot(along, along));
    const Vec2 away = point - (start + along * t);
    return glm::dot(away, away);
}

} // namespace

void SpriteSkin::Describe(Fields<SpriteSkin>& fields) {
    fields.Add("bones", &SpriteSkin::bones);
}

void SpriteSkin::Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, const Rect& rect, const Rect& region,
                      Color color) {
    // Bend reads these motions, so they are brought up to date before the first grid point.
    for (Joint& joint : joints) {
        joint.motion = PoseOf(*joint.bone) * joint.fromRest;
    }
    const std::uint32_t packed = PackColor(color);
    std::array<Vertex, POINTS * POINTS> grid;
    for (int y = 0; y < POINTS; ++y) {
        for (int x = 0; x < POINTS; ++x) {
            // Dividing by 7 rather than 8 puts the outermost points exactly on the sprite's edges.
            const Vec2 fraction = Vec2(x, y) / Vec2(POINTS - 1);
            grid[y * POINTS + x] = {TransformPoint(toScreen, Bend(rect.min + rect.size * fraction)),
                                    region.min + region.size * Vec2(fraction.x, 1 - fraction.y), packed};
        }
    }
    list.AddTriangles(paint, grid, GRID_TRIANGLES);
}

// The order of the bones makes the chain: each one ends where the next starts, and the last stays
// a single point. A rest pose needs an inverse, so no bone may be scaled to nothing at this
// moment.
void SpriteSkin::OnCreate() {
    for (const Ref<SceneObject>& bone : bones) {
        const Mat4 rest = PoseOf(*bone);
        const Vec2 start(rest[3]);
        if (!joints.empty()) {
            joints.back().end = start;
        }
        joints.push_back({bone, start, start, glm::inverse(rest)});
    }
}

// Climbs from parent to parent until it meets the skin's object, so a bone has to be that object
// or lie below it.
Mat4 SpriteSkin::PoseOf(const SceneObject& bone) const {
    // Not by way of the world, which has no inverse while something above is scaled to nothing.
    if (&bone == &Object()) {
        return Mat4(1);
    }
    const Mat4 moved = glm::translate(PoseOf(*bone.Parent()), bone.LocalPosition());
    return glm::scale(moved * glm::mat4_cast(bone.LocalRotation()), bone.LocalScale());
}

Vec3 SpriteSkin::Bend(Vec2 point) const {
    // Keeps the weight of a point that lies on a bone finite, and the bend around a joint soft.
    constexpr float SOFTNESS = 0.005f;
    const Vec3 unbent(point, 0);
    Vec3 sum;
    float totalWeight = 0;
    for (const Joint& joint : joints) {
        // A point on a bone has remoteness 0.005 and weight 40000, while a bone one unit away
        // weighs about 0.99, so the near bone decides nearly everything.
        const float remoteness = SquaredDistanceToSegment(point, joint.start, joint.end) + SOFTNESS;
        const float weight = 1 / (remoteness * remoteness);
        sum += TransformPoint(joint.motion, unbent) * weight;
        totalWeight += weight;
    }
    // Without bones the weight stays zero and the point stays where it was.
    return totalWeight > 0 ? sum / totalWeight : unbent;
}

} // namespace engine
