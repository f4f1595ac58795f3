#pragma once

#include "engine/inject/container.h"

namespace engine {

/// A component that adds bindings to its scene's container.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Gives a scene its container. It is created before the scene's other components; it then runs its installers and
/// injects the whole scene. A container with bindings lasts until the run ends, since what it made may outlive the
/// scene and ask it for more.
class SceneContext final : public Component {
public:
    static constexpr int CREATION_ORDER = -1000;

    static void Describe(Fields<SceneContext>& fields);

    /// Only the first call does anything.
    void Run();
    Container& GetContainer() { return *container; }

    std::vector<Ref<Installer>> installers;
    /// After the scene has been injected.
    Event<> OnResolved;

private:
    int CreationOrder() const override { return CREATION_ORDER; }
    void OnCreate() override { Run(); }

    std::shared_ptr<Container> container = std::make_shared<Container>();
    bool hasRun = false;
};

} // namespace engine
