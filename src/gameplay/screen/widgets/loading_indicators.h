#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

/// Makes the label on its object count one, two, three dots.
class LoadingText final : public engine::Component {
public:
    static void Describe(engine::Fields<LoadingText>& fields);

private:
    void OnUpdate() override;

    float animationInterval = 0.3f;
};

/// Spins its object clockwise.
class LoadingRotator final : public engine::Component {
public:
    static void Describe(engine::Fields<LoadingRotator>& fields);

private:
    void OnUpdate() override;

    /// Degrees a frame, however long the frame is.
    float rotateSpeed = 0;
};

} // namespace LookCloser
