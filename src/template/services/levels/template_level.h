#pragma once

#include "template/services/levels/base_level_controller.h"

namespace KivoGames::LevelSystem {

/// A level that is one template object.
class TemplateLevel final : public BaseLevel {
public:
    static void Describe(engine::Fields<TemplateLevel>& fields);

    engine::Ref<engine::SceneObject> LevelTemplate() const { return levelTemplate; }

private:
    engine::Ref<engine::SceneObject> levelTemplate;
};

/// Keeps a copy of the level's template below its own object.
class TemplateLevelController final : public BaseLevelController<TemplateLevel> {
public:
    void LoadLevel() override;
    void UnloadLevel() override;

private:
    engine::Ref<engine::SceneObject> currentLevelRef;
};

} // namespace KivoGames::LevelSystem
