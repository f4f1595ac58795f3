/*
 * Binds the data names of figures and their answer areas to fields, and finds the middle of an
 * area from its polygon collider.
 */
#include "gameplay/picture/composition_actor.h"

#include <glm/gtc/quaternion.hpp>

namespace LookCloser {

using namespace engine;

void SubStepArea::Describe(Fields<SubStepArea>& fields) {
    fields.Add("levelSubStep", &SubStepArea::levelSubStep).Required();
    fields.Add("hintVisualScaleMultiplier", &SubStepArea::hintVisualScaleMultiplier);
    fields.Add("hintSortingLayerName", &SubStepArea::hintSortingLayerName);
}

Vec3 SubStepArea::GetLocalMidPoint() const {
    return polygonCollider2D->WorldBounds().Center();
}

Vec3 SubStepArea::GetWorldMidPoint() const {
    return Object().Rotation() * GetLocalMidPoint();
}

void SubStepArea::OnCreate() {
    // Both midpoint methods read this collider unchecked, so they can be used only after creation,
    // and the area needs a PolygonCollider on its object.
    polygonCollider2D = Get<PolygonCollider>();
}

void CompositionActor::Describe(Fields<CompositionActor>& fields) {
    fields.Add("hintAreas", &CompositionActor::hintAreas);
}

} // namespace LookCloser
