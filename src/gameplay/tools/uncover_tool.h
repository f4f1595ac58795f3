#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/level/uncover_layer.h"

namespace LookCloser {

class Composition;

/// A lens that shows one hidden layer of the pictures. The collider on its object is the glass.
class UncoverTool final : public engine::Component {
public:
    static void Describe(engine::Fields<UncoverTool>& fields);

    /// Shows or hides the lens, cutting short an animation that still runs.
    void RunAppearAnimation(bool show, bool withAnim);
    /// When an animated show or hide has run to its end.
    engine::Event<> OnAppearComplete;

    /// It is shown, or on its way to that.
    bool IsToolActive() const { return isToolActive; }
    void SetToolActive(bool active) { RunAppearAnimation(active, false); }

    std::string uncoverSortingName{UncoverLayer::DEFAULT_NAME};

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Vec3 RootScale(bool isShown) const { return isShown ? initialRootScale : initialRootScale / 2.0f; }
    void AllowZoom(bool isAllowed);

    engine::Ref<engine::SceneObject> toolRootTransform;
    engine::Vec3 initialRootScale;
    engine::Sequence appearAnimationSequence;
    bool isToolActive = true;
    /// The pictures that were there when the lens was created.
    std::vector<engine::Ref<Composition>> compositions;
};

} // namespace LookCloser
