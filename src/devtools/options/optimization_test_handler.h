#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_skin.h"
#include "gameplay/picture/composition_handler.h"

namespace Optimization_Test {

/// Finds the costly parts of a level for the optimisation options, and remembers them, since what has been switched
/// off may not be found again. It destroys its own object unless it has been enabled for the run.
class OptimizationTestHandler final : public engine::Component {
public:
    template <class T>
    using List = std::vector<engine::Ref<T>>;

    /// Lets handlers live from now on, and makes one that outlasts every scene.
    static void EnableForRun();
    /// Empty when there is none.
    static engine::Ref<OptimizationTestHandler> Instance();

    /// Empty while no level is up.
    engine::Ref<LookCloser::CompositionHandler> CompositionHandler();
    List<LookCloser::CompositionContainer> CompositionContainers();
    /// The masks on the frames' direct children.
    const List<engine::SpriteMask>& InverseMasks();
    /// Searched for once, until the list is dropped.
    const List<engine::SpriteSkin>& SpriteSkins();
    void SetSpriteSkins(std::optional<List<engine::SpriteSkin>> skins) { spriteSkins = std::move(skins); }
    const List<engine::Animator>& Animators();

private:
    void OnCreate() override;

    engine::Ref<LookCloser::CompositionHandler> compositionHandler;
    List<engine::SpriteMask> inverseMasks;
    std::optional<List<engine::SpriteSkin>> spriteSkins;
    List<engine::Animator> animators;
};

} // namespace Optimization_Test
