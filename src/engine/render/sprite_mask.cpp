/*
 * Decides which sprites a mask acts on and where its shape lies on the screen. A mask is in the
 * run's roster only between OnEnable and OnDisable, and sprite renderers go through that roster
 * when they draw. They ask ActsOn first and take the shape from OnScreen.
 */
#include "engine/render/sprite_mask.h"

#include "engine/core/per_run.h"
#include "engine/core/roster.h"

namespace engine {

void SpriteMask::Describe(Fields<SpriteMask>& fields) {
    fields.Add("size", &SpriteMask::size);
    fields.Add("cornerRadius", &SpriteMask::cornerRadius);
    fields.Add("isInverse", &SpriteMask::isInverse);
    fields.Add("backLayer", &SpriteMask::backLayer);
    fields.Add("frontLayer", &SpriteMask::frontLayer);
    fields.Add("backOrder", &SpriteMask::backOrder);
    fields.Add("frontOrder", &SpriteMask::frontOrder);
}

bool SpriteMask::ActsOn(SortingLayer layer, int order) const {
    // Layer and order are tested apart: with layers 1 to 3 and orders 0 to 5, a sprite in layer 2
    // with order 9 is left out.
    return backLayer <= layer && layer <= frontLayer && backOrder <= order && order <= frontOrder;
}

RoundedBox SpriteMask::OnScreen(const Mat4& worldToScreen) const {
    const Mat4 toScreen = worldToScreen * Object().LocalToWorld();
    // The lengths of the transformed axes, which neither turning nor mirroring changes.
    const Vec2 scale(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
    // Taking the nearest quarter turn keeps a circle the same at every angle.
    const bool isOnItsSide = std::abs(toScreen[0].y) > std::abs(toScreen[0].x);
    const Vec2 upright = glm::abs(size) * scale;
    const Vec2 extent = isOnItsSide ? Vec2(upright.y, upright.x) : upright;
    // A radius of 3 on a 2 by 1 box at scale 100 would be 300, but half the shorter side limits it
    // to 50.
    const float radius = std::min(cornerRadius * std::min(scale.x, scale.y), std::min(extent.x, extent.y) / 2);
    return {{Vec2(toScreen[3]) - extent / 2.0f, extent}, std::max(radius, 0.0f)};
}

void SpriteMask::OnEnable() {
    PerRun<Roster<SpriteMask>>().Add(*this);
}

void SpriteMask::OnDisable() {
    PerRun<Roster<SpriteMask>>().Remove(*this);
}

} // namespace engine
