#pragma once

#include "engine/physics/collider.h"
#include "gameplay/level/level_sub_step.h"
#include "gameplay/level/uncover_layer.h"

namespace LookCloser {

class Composition;

/// A polygon of a picture in which a tap answers a sub-step.
class SubStepArea final : public engine::Component {
public:
    static void Describe(engine::Fields<SubStepArea>& fields);

    /// The centre of the box around the polygon, in the world.
    engine::Vec3 GetLocalMidPoint() const;
    /// That centre, turned about the world's origin by the area's own rotation.
    engine::Vec3 GetWorldMidPoint() const;

    SubStepRef levelSubStep;
    /// The size of the marker that a find leaves.
    float hintVisualScaleMultiplier = 1;
    /// The only layer on which it can be hit.
    std::string hintSortingLayerName{UncoverLayer::DEFAULT_NAME};

private:
    void OnCreate() override;

    engine::Ref<engine::PolygonCollider> polygonCollider2D;
};

/// A figure in a picture, which owns answer areas.
class CompositionActor final : public engine::Component {
public:
    static void Describe(engine::Fields<CompositionActor>& fields);

    std::vector<engine::Ref<SubStepArea>> hintAreas;
};

/// An answer area with the figure and the picture that it belongs to.
struct HitSubStepArea {
    bool IsValid() const { return hintArea && composition; }

    engine::Ref<Composition> composition;
    engine::Ref<CompositionActor> compositionActor;
    engine::Ref<SubStepArea> hintArea;
};

using HitSubStepAreas = std::vector<HitSubStepArea>;

/// A figure with the picture that it belongs to.
struct HitActor {
    engine::Ref<Composition> composition;
    engine::Ref<CompositionActor> compositionActor;
};

} // namespace LookCloser
