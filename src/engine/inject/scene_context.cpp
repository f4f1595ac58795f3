/*
 * Runs a scene's installers against its container, then injects the scene from its top object and
 * raises OnResolved.
 */
#include "engine/inject/scene_context.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct LastingContainers {
    std::vector<std::shared_ptr<Container>> all;
};

} // namespace

void SceneContext::Describe(Fields<SceneContext>& fields) {
    fields.Add("installers", &SceneContext::installers);
}

void SceneContext::Run() {
    // The flag is set before the installers run, so a call made from within one returns at once.
    if (std::exchange(hasRun, true)) {
        return;
    }
    for (const Ref<Installer>& installer : installers) {
        installer->InstallBindings(*container);
    }
    if (!container->IsEmpty()) {
        PerRun<LastingContainers>().all.push_back(container);
    }
    container->Inject(Object().GetScene().Top());
    OnResolved();
}

} // namespace engine
