#pragma once

#include "engine/inject/scene_context.h"

namespace KivoGames::Framework {

/// Lets a scene be opened without the loading scene: if there is no framework yet, it runs the installers on its own
/// object ahead of those of the scene's context.
class KivoFrameworkInjector final : public engine::Component {
public:
    engine::SceneContext& Context();

private:
    int CreationOrder() const override { return engine::SceneContext::CREATION_ORDER - 1; }
    void OnCreate() override;

    engine::Ref<engine::SceneContext> context;
};

/// Stands beside the injector, and builds the framework's scene object once the container is ready.
class KivoFrameworkInjectorInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace KivoGames::Framework
