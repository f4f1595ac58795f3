#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace LookCloser {

class Composition;
class CompositionBlurHandler;

/// One frame of a layout. It keeps its picture upright and covering the whole frame.
class CompositionContainer final : public engine::Component {
public:
    static void Describe(engine::Fields<CompositionContainer>& fields);

    void Stabilize();

    /// Empty until the picture has loaded.
    engine::Ref<Composition> composition;
    /// The frame is turned a quarter to the left, so its own x axis points up.
    bool isReverse = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override { Stabilize(); }

    engine::Ref<engine::BoxCollider> myBoxCollider2D;
    engine::Ref<engine::SpriteRenderer> frameSprite;
};

/// A layout: its frames in order, and the blur that lies over them.
class CompositionContainerGroup final : public engine::Component {
public:
    static void Describe(engine::Fields<CompositionContainerGroup>& fields);

    std::vector<engine::Ref<CompositionContainer>> compositionContainers;
    engine::Ref<CompositionBlurHandler> compositionBlurHandler;
};

} // namespace LookCloser
