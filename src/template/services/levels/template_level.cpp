/*
 * Loads a level by copying its template below the controller's object and unloads it by destroying
 * that copy; both steps report to LevelService before they return.
 */
#include "template/services/levels/template_level.h"

#include "engine/scene/templates.h"
#include "template/services/levels/level_service.h"

namespace KivoGames::LevelSystem {

void TemplateLevel::Describe(engine::Fields<TemplateLevel>& fields) {
    fields.Base<BaseLevel>();
    fields.Add("levelTemplate", &TemplateLevel::levelTemplate).Required();
}

void TemplateLevelController::LoadLevel() {
    currentLevelRef = engine::Instantiate(CurrentLevel()->LevelTemplate(), &Object());
    LevelService::Instance()->LevelLoaded(CurrentLevel(), currentLevelRef);
}

void TemplateLevelController::UnloadLevel() {
    // Empty when nothing was loaded; the unload is reported all the same.
    if (currentLevelRef) {
        currentLevelRef->Destroy();
    }
    LevelService::Instance()->LevelUnLoaded(CurrentLevel());
}

} // namespace KivoGames::LevelSystem
