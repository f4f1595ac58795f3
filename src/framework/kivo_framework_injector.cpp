/*
 * Brings up the framework in a scene that is opened without it. OnCreate adds the installers on
 * this object to those of the scene's context and runs the context; the injector's installer then
 * waits for OnResolved before it creates the handler. If a handler exists already, OnCreate leaves
 * the context alone.
 */
#include "framework/kivo_framework_injector.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/kivo_framework_handler.h"

namespace KivoGames::Framework {

using namespace engine;

SceneContext& KivoFrameworkInjector::Context() {
    if (!context) {
        context = Object().GetScene().Top().GetInChildren<SceneContext>();
    }
    return *context;
}

void KivoFrameworkInjector::OnCreate() {
    if (KivoFrameworkHandler::HasInstance()) {
        return;
    }
    LogWarning("Scene does not have a KivoFramework.");
    LogWarning("Adding additional installers");
    const std::vector<Ref<Installer>> own = Object().GetAll<Installer>();
    // Inserted at the front in their own order: A and B here, with C in the context, give A, B, C.
    // C can therefore count on the framework's bindings.
    Context().installers.insert(Context().installers.begin(), own.begin(), own.end());
    Context().Run();
}

void KivoFrameworkInjectorInstaller::InstallBindings(Container& container) {
    // Creation is put off until the container is resolved, because an installer later in the list
    // may still bind what the handler needs.
    Get<KivoFrameworkInjector>()->Context().OnResolved.Add(this, [&container] {
        LogWarning("Creating a new KivoFramework Instance in scene");
        if (container.Has<KivoFrameworkHandler::Factory>()) {
            container.Resolve<KivoFrameworkHandler::Factory>()->Create();
        }
    });
}

} // namespace KivoGames::Framework
