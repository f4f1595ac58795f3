#pragma once

#include "engine/scene/scene.h"
#include "template/services/levels/base_level_controller.h"

namespace KivoGames::LevelSystem {

/// A level that is one scene.
class SceneLevel final : public BaseLevel {
public:
    static void Describe(engine::Fields<SceneLevel>& fields);

    const engine::SceneReference& Scene() const { return scene; }

private:
    engine::SceneReference scene;
};

/// Stacks the level's scene on the game scene, and unloads it by reloading the game scene.
class SceneLevelController final : public BaseLevelController<SceneLevel> {
public:
    void LoadLevel() override;
    void UnloadLevel() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnLoaded();
};

} // namespace KivoGames::LevelSystem
