/*
 * Keeps a picture covering its frame: Stabilize runs on each late update and clamps the picture's
 * offset to the part that overhangs the frame.
 */
#include "gameplay/picture/composition_container.h"

#include "gameplay/effects/composition_blur_handler.h"
#include "gameplay/picture/composition.h"

namespace LookCloser {

using namespace engine;

void CompositionContainer::Describe(Fields<CompositionContainer>& fields) {
    fields.Add("isReverse", &CompositionContainer::isReverse);
    fields.Add("frameSprite", &CompositionContainer::frameSprite);
}

void CompositionContainer::Stabilize() {
    if (!composition) {
        return;
    }
    SceneObject& picture = composition->Object();
    const Vec2 size = myBoxCollider2D->WorldBounds().Size();
    // Half the overhang may show on either side, so the picture's scale must not fall below 1. A
    // frame 4 by 6 in the world at scale 1, with a picture at scale 1.5, has room 2 by 3 and reach
    // 1 by 1.5, or 1.5 by 1 when isReverse swaps the axes.
    const Vec2 room = size * (picture.LocalScale().x - 1) / Object().LocalScale().x;
    const Vec2 reach = 0.5f * (isReverse ? Vec2(room.y, room.x) : room);
    picture.SetLocalPosition(Vec3(glm::clamp(Vec2(picture.LocalPosition()), -reach, reach), 0));
    picture.SetRotation(Quat(1, 0, 0, 0));
}

void CompositionContainer::OnCreate() {
    myBoxCollider2D = Get<BoxCollider>();
}

void CompositionContainerGroup::Describe(Fields<CompositionContainerGroup>& fields) {
    fields.Add("compositionContainers", &CompositionContainerGroup::compositionContainers);
    fields.Add("compositionBlurHandler", &CompositionContainerGroup::compositionBlurHandler).Required();
}

} // namespace LookCloser
