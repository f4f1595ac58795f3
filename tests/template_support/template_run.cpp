/*
 * Brings the game template up for tests by registering its types over the framework's, starting
 * the main scene and stepping until the loading spotlight has opened.
 */
#include "template_support/template_run.h"

#include "template/services/scene_service.h"
#include "template/template_types.h"
#include "template/ui/panels/loading_spotlight.h"

namespace support {

using namespace engine;
using namespace KivoGames;

void TemplateRun::OnLaunched() {
    FrameworkRun::OnLaunched();
    RegisterTemplateTypes(Types());
    Log().KeepOn();
}

void TemplateRun::OpenGame() {
    StartFramework("Main");
    FinishLoading();
}

void TemplateRun::FinishLoading() {
    const auto spotlight = Scenes().FindComponent<PanelSystem::LoadingSpotlight>();
    // The spotlight is not disappearing before the load ends either, so waiting only for the flag
    // to be clear could return too early.
    ASSERT_TRUE(StepUntil([&] { return spotlight->IsDisappearing(); })) << "no load came to its end";
    ASSERT_TRUE(StepUntil([&] { return !spotlight->IsDisappearing(); }));
}

void TemplateRun::ReloadGame() {
    SceneService::Instance()->LoadGameSceneWithoutAds();
    FinishLoading();
}

void TemplateRun::RestartGame() {
    App().SetPaused(true);
    Relaunch();
    OpenGame();
}

} // namespace support
