#include "devtools/options/kivo_framework_debug_options.h"

#include "devtools/options/service_lookup.h"
#include "devtools/panel/debug_option.h"
#include "engine/application.h"
#include "engine/scene/object_pool.h"
#include "framework/ads/ad_service.h"
#include "framework/kivo_framework.h"
#include "framework/kivo_framework_handler.h"
#include "providers/providers.h"
#include "providers/remote/remote_values.h"
#include "template/save/save_service.h"
#include "template/services/scene_service.h"

using namespace devtools;
using namespace engine;
using namespace KivoGames;

namespace {

constexpr std::string_view TEST_SCENE = "KivoTestScene";

/// The run may end in the test scene, where no save service is left to write the file.
void WriteProgress() {
    if (const auto saves = FindService<SaveSystem::SaveService>()) {
        saves->SaveAll();
        saves->Write();
    }
}

} // namespace

KivoFrameworkDebugOptions& Framework::KivoFramework::DebugOptions() {
    return PerRun<KivoFrameworkDebugOptions>();
}

void KivoFrameworkDebugOptions::Describe(Fields<KivoFrameworkDebugOptions>& fields) {
    using Self = KivoFrameworkDebugOptions;
    fields.Action("LoadTestScene", &Self::LoadTestScene).Mark(ShownAs("KivoFrameworkTest"));
    fields.Action("UnloadTestScene", &Self::UnloadTestScene).Mark(ShownAs("KivoFrameworkTest"));
    fields.Action("CopyInstanceId", &Self::CopyInstanceId).Mark(ShownAs("Get InstanceId"));
}

void KivoFrameworkDebugOptions::LoadTestScene() {
    if (Scenes().FindOpen(Scenes().BuildList().front())) {
        LogWarning("The test scene cannot be opened while the game is starting up.");
    } else {
        Start(CREnter());
    }
}

Routine KivoFrameworkDebugOptions::CREnter() {
    // A load that was under way would land on top of the test scene.
    co_await Until([] { return !Scenes().IsBusy(); });
    if (Scenes().FindOpen(TEST_SCENE)) {
        LogWarning("The test scene is open already.");
        co_return;
    }
    previousScenes.clear();
    for (const Ref<Scene>& scene : Scenes().OpenScenes()) {
        previousScenes.emplace_back(scene->Name());
    }
    WriteProgress();
    Pool().DespawnAll();
    Scenes().Load(TEST_SCENE, LoadMode::Single);
}

void KivoFrameworkDebugOptions::UnloadTestScene() {
    Scenes().Unload(Scenes().FindOpen(TEST_SCENE));
    if (previousScenes.empty()) {
        return;
    }
    Framework::KivoFrameworkHandler::Instance().AdsService->RestoreAds();
    for (const std::string& name : std::exchange(previousScenes, {})) {
        Scenes().Load(name, LoadMode::Additive);
        // It loads the rest itself, and can later reload only what it has loaded.
        if (FindService<SceneService>()) {
            break;
        }
    }
}

void KivoFrameworkDebugOptions::CopyInstanceId() {
    Clipboard* const clipboard = App().Options().clipboard;
    if (!clipboard) {
        LogWarning("The instance id cannot be copied: there is no clipboard.");
        return;
    }
    providers::Outside().remoteValues->RequestInstanceToken(
        this, [clipboard](const std::string& token) { clipboard->SetText(token); });
}
