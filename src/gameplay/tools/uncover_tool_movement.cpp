/*
 * Turns a drag in pixels into a shift in world units and keeps the moved object within a
 * rectangle.
 */
#include "gameplay/tools/uncover_tool_movement.h"

#include "engine/core/device.h"

namespace LookCloser {

using namespace engine;

void UncoverToolMovement::Describe(Fields<UncoverToolMovement>& fields) {
    fields.Add("minWorldBounds", &UncoverToolMovement::minWorldBounds);
    fields.Add("maxWorldBounds", &UncoverToolMovement::maxWorldBounds);
    fields.Add("moveSpeed", &UncoverToolMovement::moveSpeed);
    fields.Add("moveTransform", &UncoverToolMovement::moveTransform).Required();
}

void UncoverToolMovement::Move(Vec2 screenPixels) {
    // Both axes are divided by the width, so a drag keeps its direction: 200 pixels on a screen
    // 1000 wide, at a moveSpeed of 5, are 1 unit.
    const Vec2 shift = screenPixels * moveSpeed / static_cast<float>(Device().screenSize.x);
    moveTransform->SetPosition(moveTransform->Position() + Vec3(shift, 0));
    HandleBounds();
}

void UncoverToolMovement::HandleBounds() {
    // Also puts z back to 0. No minimum may exceed its maximum, or the clamp is undefined.
    moveTransform->SetPosition(Vec3(glm::clamp(Vec2(moveTransform->Position()), minWorldBounds, maxWorldBounds), 0));
}

} // namespace LookCloser
