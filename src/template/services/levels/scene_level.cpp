/*
 * Loads and unloads a level's scene through SceneService and passes the outcome on to
 * LevelService. Each request first subscribes a handler, which later takes itself off and then
 * reports, so a subscription serves one load or one unload.
 */
#include "template/services/levels/scene_level.h"

#include "template/services/levels/level_service.h"
#include "template/services/scene_service.h"

namespace KivoGames::LevelSystem {
namespace {

constexpr int ABOVE_GAME_SCENE = 1;

} // namespace

void SceneLevel::Describe(engine::Fields<SceneLevel>& fields) {
    fields.Base<BaseLevel>();
    fields.Add("scene", &SceneLevel::scene).Required();
}

void SceneLevelController::LoadLevel() {
    SceneService& scenes = *SceneService::Instance();
    // Comes before LoadScene, or a scene announced during that call would be missed.
    scenes.OnSceneLoaded.Add(this, &SceneLevelController::OnSceneLoaded);
    scenes.LoadScene(CurrentLevel()->Scene().path, ABOVE_GAME_SCENE, true);
}

void SceneLevelController::UnloadLevel() {
    SceneService& scenes = *SceneService::Instance();
    scenes.OnSceneUnLoaded.Add(this, &SceneLevelController::OnSceneUnLoaded);
    scenes.LoadGameScene();
}

void SceneLevelController::OnSceneLoaded(engine::Scene& scene) {
    // The level is asked for while the game scene is being created, so the first scene announced is that one.
    if (!scene.IsCalled(CurrentLevel()->Scene().path)) {
        return;
    }
    // Removed before the report: if a listener loads the next level, its new subscription must not
    // be the one taken off here.
    SceneService::Instance()->OnSceneLoaded.Remove(this, &SceneLevelController::OnSceneLoaded);
    LevelService::Instance()->LevelLoaded(CurrentLevel(), &scene);
}

void SceneLevelController::OnSceneUnLoaded() {
    SceneService::Instance()->OnSceneUnLoaded.Remove(this, &SceneLevelController::OnSceneUnLoaded);
    LevelService::Instance()->LevelUnLoaded(CurrentLevel());
}

} // namespace KivoGames::LevelSystem
