#pragma once

#include "framework_support/framework_run.h"
#include "template_support/fake_haptics.h"

namespace support {

/// The fixture of every test that needs the game template: the shipped main scene, with the log kept on and a motor
/// that takes notes. A subclass that overrides OnLaunched calls this one first; it may then define a scene "Game" of
/// its own. It must register the types of "templates/extras/services", or define that document as empty.
class TemplateRun : public FrameworkRun {
protected:
    void OnLaunched() override;
    void ReplaceProviders(providers::Providers& local) override { local.haptics = haptics; }

    /// Runs the whole start-up, until the game scene is open and uncovered.
    void OpenGame();
    /// Runs until the load that is under way has ended and the spotlight has opened.
    void FinishLoading();
    /// Without an advert.
    void ReloadGame();
    /// Quits by way of the background, as the real program does, and opens the game again.
    void RestartGame();

    /// The active object of that name in any scene.
    static engine::Ref<engine::SceneObject> Named(std::string_view name) { return engine::Scenes().FindNamed(name); }

    const std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
};

} // namespace support
