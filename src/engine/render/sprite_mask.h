#pragma once

#include "engine/render/mask.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace engine {

/// A rounded box, or a circle, that decides where masked sprites show. It acts on the sprites whose sorting layer
/// and order both lie within its ranges, ends included. It may be turned by quarter turns only.
class SpriteMask final : public Component {
public:
    static void Describe(Fields<SpriteMask>& fields);

    bool ActsOn(SortingLayer layer, int order) const;
    RoundedBox OnScreen(const Mat4& worldToScreen) const;

    /// In the object's own units, centred on it.
    Vec2 size{1};
    float cornerRadius = 0;
    /// The mask is everything but the shape: a sprite drawn outside masks then shows only within the shape.
    bool isInverse = false;

    SortingLayer backLayer;
    SortingLayer frontLayer;
    int backOrder = std::numeric_limits<int>::min();
    int frontOrder = std::numeric_limits<int>::max();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
