/*
 * Checks that a container builds objects on demand, hands them to components before these are
 * created, and explains wiring mistakes. An installer binds the types for a scene, a Guest in it
 * resolves its kettle, and a factory later makes copies of a Guest with the same container.
 */
#include "engine/inject/scene_context.h"
#include "engine/inject/signal_bus.h"
#include "support/test_run.h"

namespace engine {
namespace {

struct Kettle {
    explicit Kettle(Container& container) : signals(container.Resolve<SignalBus>()) {}

    std::shared_ptr<SignalBus> signals;
};

struct Guest final : Component, IInjectable {
    void Inject(Container& container) override { kettle = container.Resolve<Kettle>(); }
    // Keeps what was there at creation, so that an injection that came too late would show as
    // null.
    void OnCreate() override { kettleAtCreation = kettle; }

    std::shared_ptr<Kettle> kettle;
    std::shared_ptr<Kettle> kettleAtCreation;
};

struct KitchenInstaller final : Installer {
    void InstallBindings(Container& container) override {
        // Kettle needs the SignalBus that is bound after it. The order is free, since binding
        // makes nothing yet.
        container.Bind<Kettle>();
        container.Bind<SignalBus>();
    }
};

using ContainerTest = support::TestRun;

TEST_F(ContainerTest, ScenesAndFactoryCopiesAreInjectedBeforeTheyAreCreated) {
    Types().Add<Guest, KitchenInstaller>();
    DefineScene("Kitchen", R"({"objects": [
        {"components": {"Guest": {}}},
        {"components": {"KitchenInstaller": {}, "SceneContext": {"installers": ["@"]}}}]})");
    const Ref<Scene> scene = Scenes().Load("Kitchen", LoadMode::Additive);
    const auto kettle = Scenes().FindComponent<Guest>()->kettleAtCreation;
    // Two null pointers would satisfy the comparison at the end, so this has to stop the test.
    ASSERT_TRUE(kettle);

    const auto original = SceneObject::Create("guest", &Scenes().Backstage().Top())->AddComponent<Guest>();
    const TemplateFactory factory(Scenes().FindComponent<SceneContext>()->GetContainer(), original);
    // The factory must keep the container usable beyond its scene: the copy still gets the very
    // same kettle.
    Scenes().Unload(scene);
    Step();
    EXPECT_EQ(factory.Create()->kettleAtCreation, kettle);
}

TEST_F(ContainerTest, WiringMistakesAreErrors) {
    Container container;
    container.Bind<Kettle>();
    // A second binding of a type is refused and does not replace the first.
    EXPECT_THROW(container.Bind<Kettle>(), std::logic_error);
    EXPECT_THAT([&] { container.Resolve<Kettle>(); },
                testing::ThrowsMessage<std::logic_error>("SignalBus is not bound."));

    // This closes a circle, as Kettle needs the SignalBus and the SignalBus is taken from a
    // Kettle. It has to end in a message, not in endless recursion.
    container.Bind<SignalBus>([](Container& self) { return self.Resolve<Kettle>()->signals; });
    EXPECT_THAT([&] { container.Resolve<Kettle>(); },
                testing::ThrowsMessage<std::logic_error>("Kettle needs itself to be made."));
    EXPECT_THROW(SignalBus().Fire(1), std::logic_error);
}

} // namespace
} // namespace engine
