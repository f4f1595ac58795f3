#include "devtools/options/optimization_test_handler.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene_manager.h"

namespace Optimization_Test {
using namespace engine;

namespace {

struct Shared {
    bool isEnabled = false;
    Ref<OptimizationTestHandler> instance;
};

/// The handler outlasts the level whose parts it lists.
template <class T>
std::vector<Ref<T>>& DropDestroyed(std::vector<Ref<T>>& list) {
    std::erase(list, nullptr);
    return list;
}

} // namespace

void OptimizationTestHandler::EnableForRun() {
    PerRun<Shared>().isEnabled = true;
    SceneObject::Create("OptimizationTest", &Scenes().Persistent().Top())->AddComponent<OptimizationTestHandler>();
}

Ref<OptimizationTestHandler> OptimizationTestHandler::Instance() {
    Ref<OptimizationTestHandler>& instance = PerRun<Shared>().instance;
    if (!instance) {
        instance = Scenes().FindComponent<OptimizationTestHandler>();
    }
    return instance;
}

void OptimizationTestHandler::OnCreate() {
    if (!PerRun<Shared>().isEnabled) {
        Object().Destroy();
    }
}

Ref<LookCloser::CompositionHandler> OptimizationTestHandler::CompositionHandler() {
    if (!compositionHandler) {
        compositionHandler = Scenes().FindComponent<LookCloser::CompositionHandler>();
    }
    return compositionHandler;
}

auto OptimizationTestHandler::CompositionContainers() -> List<LookCloser::CompositionContainer> {
    if (!CompositionHandler() || !compositionHandler->compositionContainerGroup) {
        return {};
    }
    return compositionHandler->compositionContainerGroup->compositionContainers;
}

auto OptimizationTestHandler::InverseMasks() -> const List<SpriteMask>& {
    if (DropDestroyed(inverseMasks).empty()) {
        for (const auto& container : CompositionContainers()) {
            for (const Ref<SceneObject>& child : container->Object().Children()) {
                if (const Ref<SpriteMask> mask = child->Get<SpriteMask>()) {
                    inverseMasks.push_back(mask);
                }
            }
        }
    }
    return inverseMasks;
}

auto OptimizationTestHandler::SpriteSkins() -> const List<SpriteSkin>& {
    if (!spriteSkins) {
        spriteSkins = Scenes().FindComponents<SpriteSkin>();
    }
    return DropDestroyed(*spriteSkins);
}

auto OptimizationTestHandler::Animators() -> const List<Animator>& {
    if (DropDestroyed(animators).empty()) {
        animators = Scenes().FindComponents<Animator>();
    }
    return animators;
}

} // namespace Optimization_Test
