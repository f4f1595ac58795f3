#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

/// Shows the lens button only on steps that have a lens.
class LensButtonHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<LensButtonHandler>& fields);

private:
    void OnStart() override;
    void FollowStep();

    /// Inactive to begin with.
    engine::Ref<engine::SceneObject> lensButton;
};

} // namespace LookCloser
