/*
 * Runs scene changes as coroutines over a stack of additively loaded scenes. LoadScene, the
 * initial load and the game reload all end in CRLoadSceneAsync, which unloads the stack from a
 * given position upwards, loads the new scene and pushes its name. The variant with loading puts
 * the spotlight around that work. Permanent scenes are loaded without being pushed, so emptying
 * the stack leaves them open.
 */
#include "template/services/scene_service.h"

#include "engine/core/game_time.h"
#include "engine/scene/object_pool.h"
#include "framework/kivo_framework.h"
#include "framework/loading/progress_event.h"
#include "template/ui/panels/loading_spotlight.h"
#include "template/ui/panels/panel_service.h"

namespace KivoGames {
using namespace engine;
using PanelSystem::LoadingSpotlight;

namespace {

/// The first frames of a run are too uneven to animate in.
constexpr int SETTLING_FRAMES = 3;

Ref<LoadingSpotlight> FindSpotlight() {
    const auto panels = Kivo::GetService<PanelSystem::PanelService>();
    return panels ? panels->Get<LoadingSpotlight>() : nullptr;
}

/// Ends when the spotlight covers the screen; at once when there is none that could.
Routine CRCoverScreen() {
    const Ref<LoadingSpotlight> spotlight = FindSpotlight();
    // One that is opening still counts as visible, but covers nothing.
    co_await Until([&] { return !spotlight || !spotlight->IsDisappearing(); });
    if (spotlight && !spotlight->IsVisible()) {
        spotlight->Appear();
    }
    // Waits for an opening started just above as well as for one that was already under way.
    co_await Until([&] { return !spotlight || !spotlight->IsAppearing(); });
}

} // namespace

void SceneService::Describe(Fields<SceneService>& fields) {
    fields.Add("permanentScenes", &SceneService::permanentScenes);
    fields.Add("mainScene", &SceneService::mainScene);
    fields.Add("initialScene", &SceneService::initialScene);
    fields.Add("gameScene", &SceneService::gameScene);
}

void SceneService::Initialize() {
    // Subscribing comes before the loads below, so that the scenes they open are announced too.
    Scenes().OnSceneLoaded.Add(this, &SceneService::AnnounceLoaded);
    Scenes().OnSceneUnloaded.Add(this, &SceneService::AnnounceUnloaded);
    LoadPermanentScenes();
    LoadInitialScene();
}

void SceneService::DeInitialize() {
    Scenes().OnSceneLoaded.RemoveAll(this);
    Scenes().OnSceneUnloaded.RemoveAll(this);
}

void SceneService::LoadPermanentScenes() {
    for (const SceneReference& scene : permanentScenes) {
        // Additive loading would add a second copy of a scene that is already open, so calling
        // this again only fills the gaps.
        if (!IsSceneOpen(scene.path) && IsSceneValid(scene.path)) {
            Scenes().Load(scene.path, LoadMode::Additive);
        }
    }
}

void SceneService::LoadInitialScene() {
    // The handle is kept because CRReload waits for this load to finish.
    initialLoad = Start(CRLoadSceneAsyncWithLoading(initialScene.path, 0));
}

void SceneService::LoadScene(std::string sceneName, int sceneOrderIndex, bool showLoading) {
    Start(showLoading ? CRLoadSceneAsyncWithLoading(std::move(sceneName), sceneOrderIndex)
                      : CRLoadSceneAsync(std::move(sceneName), sceneOrderIndex));
}

void SceneService::LoadGameScene() {
    Framework::KivoFramework::ShowInterstitial("load_game_scene", this, [this] { CleanAndReload(); });
}

void SceneService::CleanAndReload() {
    // Runs for each request, even one that joins a reload already under way.
    Pool().DespawnAll();
    // Side by side, two loads would each find the stack empty and leave two game scenes on it.
    if (!reload.IsRunning()) {
        reload = Start(CRReload());
    }
}

bool SceneService::IsSceneOpen(std::string_view sceneNameOrPath) {
    return static_cast<bool>(Scenes().FindOpen(sceneNameOrPath));
}

bool SceneService::IsSceneValid(std::string_view sceneNameOrPath) {
    return Scenes().BuildIndexOf(sceneNameOrPath) >= 0;
}

Routine SceneService::CRReload() {
    // Until the initial load has pushed its scene, the stack looks empty and position 0 would
    // unload nothing. The initial scene would then stay open beside the game scene.
    co_await initialLoad;
    co_await CRLoadSceneAsyncWithLoading(gameScene.path, 0);
}

Routine SceneService::CRLoadSceneAsyncWithLoading(std::string sceneName, int sceneOrderIndex) {
    // With a limit of 3, frame 4 is the first that goes on.
    co_await Until([] { return Time().FrameCount() > SETTLING_FRAMES; });
    co_await CRCoverScreen();
    co_await CRLoadSceneAsync(sceneName, sceneOrderIndex);
    // Looked up afresh, since scenes may have come and gone since the cover was shown. This is
    // also reached when the scene name was invalid, so the cover does not stay up.
    if (const Ref<LoadingSpotlight> spotlight = FindSpotlight(); spotlight && spotlight->IsVisible()) {
        spotlight->Disappear();
    }
}

Routine SceneService::CRLoadSceneAsync(std::string sceneName, int sceneOrderIndex) {
    // Checked before anything is unloaded, so that a wrong name leaves the stack as it was.
    if (!IsSceneValid(sceneName)) {
        LogWarning("{} is not a valid scene!", sceneName);
        co_return;
    }
    // With A, B and C on the stack and position 1, C and then B are unloaded, and the new scene
    // takes position 1 above A.
    co_await CRUnloadDownTo(sceneOrderIndex);

    const SceneOperation loading = Scenes().LoadAsync(sceneName, LoadMode::Additive);
    Framework::UI::Events::ProgressEvent::Invoke(loading);
    loadingOperations.push_back(loading);
    co_await loading;
    std::erase(loadingOperations, loading);
    // A scene that failed to load, left on the stack, would keep those above it from ever being unloaded.
    if (loading.Error().empty()) {
        activeScenes.push_back(sceneName);
    }
    // The list is shared by all loads in progress. If two overlap, the first to finish waits here
    // for the other, so its caller does not lift the spotlight too early.
    co_await Until([this] { return std::ranges::all_of(loadingOperations, &SceneOperation::IsDone); });
}

Routine SceneService::CRUnloadDownTo(int sceneOrderIndex) {
    // Evaluated again on each turn of the loop, as the stack shrinks. A negative position, or one
    // above the top, counts as not taken: nothing is unloaded and the new scene simply goes on
    // top.
    const auto isTaken = [&] { return sceneOrderIndex >= 0 && sceneOrderIndex < std::ssize(activeScenes); };
    if (!isTaken() || !IsSceneOpen(activeScenes[sceneOrderIndex])) {
        co_return;
    }
    while (isTaken()) {
        const SceneOperation unloading = Scenes().UnloadAsync(activeScenes.back());
        // Popped before the wait, so that a routine running in the meantime no longer finds this
        // scene on the stack.
        activeScenes.pop_back();
        co_await unloading;
    }
}

void SceneService::AnnounceLoaded(Scene& scene) {
    // Listeners for the game scene hear of it before the general ones do.
    if (scene.Path() == gameScene.path) {
        OnGameSceneLoaded(scene);
    }
    OnSceneLoaded(scene);
}

void SceneService::AnnounceUnloaded(Scene& scene) {
    if (scene.Path() == gameScene.path) {
        OnGameSceneUnLoaded(scene);
    }
    OnSceneUnLoaded(scene);
}

} // namespace KivoGames
