#pragma once

#include "template/services/base_service.h"

namespace KivoGames {

/// Keeps a stack of additively loaded scenes and covers their loading with the spotlight. Its own scene must lie
/// outside the stack. A scene is named by its path or by the last word of it.
class SceneService final : public BaseService<SceneService> {
public:
    static void Describe(engine::Fields<SceneService>& fields);

    void Initialize() override;
    void DeInitialize() override;

    const std::vector<engine::SceneReference>& PermanentScenes() const { return permanentScenes; }
    const engine::SceneReference& MainScene() const { return mainScene; }
    const engine::SceneReference& InitialScene() const { return initialScene; }
    const engine::SceneReference& GameScene() const { return gameScene; }
    static KivoSettings& Settings() { return Kivo::Settings(); }

    void LoadPermanentScenes();
    void LoadInitialScene();
    /// The stacked scenes from the top down to that position are unloaded first.
    void LoadScene(std::string sceneName, int sceneOrderIndex = 0, bool showLoading = true);
    /// Offers an interstitial, then reloads.
    void LoadGameScene();
    void LoadGameSceneWithoutAds() { CleanAndReload(); }
    /// Empties the stack and loads the game scene. A request made while one is under way joins that one.
    void CleanAndReload();

    static bool IsSceneOpen(std::string_view sceneNameOrPath);
    static bool IsSceneValid(std::string_view sceneNameOrPath);

    engine::Event<engine::Scene&> OnSceneLoaded;
    engine::Event<engine::Scene&> OnSceneUnLoaded;
    engine::Event<engine::Scene&> OnGameSceneLoaded;
    engine::Event<engine::Scene&> OnGameSceneUnLoaded;

private:
    /// Last in its scene, so that the spotlight has registered by the time the first load looks for it.
    int CreationOrder() const override { return 1; }

    engine::Routine CRReload();
    engine::Routine CRLoadSceneAsyncWithLoading(std::string sceneName, int sceneOrderIndex);
    engine::Routine CRLoadSceneAsync(std::string sceneName, int sceneOrderIndex);
    engine::Routine CRUnloadDownTo(int sceneOrderIndex);
    void AnnounceLoaded(engine::Scene& scene);
    void AnnounceUnloaded(engine::Scene& scene);

    std::vector<engine::SceneReference> permanentScenes;
    engine::SceneReference mainScene;
    engine::SceneReference initialScene;
    engine::SceneReference gameScene;

    std::vector<engine::SceneOperation> loadingOperations;
    /// The stack, bottom first.
    std::vector<std::string> activeScenes;
    engine::RoutineHandle initialLoad;
    engine::RoutineHandle reload;
};

} // namespace KivoGames
