#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

/// Sizes the camera on its object so that the visible width is the same on every screen up to `maxAspect`.
class OrthoCameraWidthMatcher final : public engine::Component {
public:
    static void Describe(engine::Fields<OrthoCameraWidthMatcher>& fields);

    void Affix();

private:
    void OnCreate() override { Affix(); }
    /// A window, unlike a phone, can change its shape.
    void OnUpdate() override;

    float targetAspect = 0.5625f;
    float maxAspect = 0.5625f;
    /// The camera's size on a screen of `targetAspect`.
    float originalSize = 6.67f;
    engine::Vec2i matchedScreen;
};

} // namespace LookCloser
