#pragma once

#include "engine/assets/asset_store.h"
#include "template/services/game_service.h"
#include "template/services/levels/level_service.h"
#include "template_support/template_run.h"

namespace support {

/// A game made of nothing but the template: three levels, the popups and, on request, the menus.
class SampleGame : public TemplateRun {
protected:
    void OnLaunched() override {
        TemplateRun::OnLaunched();
        // The main scene also brings the services of a layer above this one.
        engine::Assets().Define("templates/extras/services", "{}");
        engine::Assets().Define("sample/level", R"({"name": "LevelObject"})");
        DefineScene("Game", R"({"objects": [
            {"components": {"DataService": {}}},
            {"name": "Levels", "components": {"TemplateLevelController": {}, "SceneLevelController": {},
                                              "LevelService": {"levelSets": )" +
                                levelSets + R"(}}},
            {"name": "Camera", "tag": "MainCamera", "position": [1, 2, -10],
             "components": {"Camera": {}, "CameraService": {}}},
            {"name": "Popups", "components": {"Canvas": {"sortingOrder": 20}, "PopupService": {"popupTemplates": [
                "templates/popups/hidden", "templates/popups/pause", "templates/popups/color_picker"]}}},)" +
                                (hasMenus ? R"({"template": "templates/menus/all"}]})"
                                          : R"({"components": {"GameService": {}}}]})"));
    }

    /// Scene data for a set whose levels are named by single letters. Capitals can repeat.
    static std::string LevelSetOf(std::string_view id, std::string_view letters) {
        std::string levels;
        for (const char letter : letters) {
            levels += fmt::format(R"({}{{"type": "TemplateLevel", "name": "{}{}", "id": "{}", "canRepeat": {},
                                         "levelTemplate": "sample/level"}})",
                                  levels.empty() ? "" : ",", id, letter, letter, letter <= 'Z');
        }
        return fmt::format(R"({{"type": "LevelSet", "name": "{0}", "id": "{0}", "levels": [{1}]}})", id, levels);
    }

    /// Builds a piece of UI on a canvas of the game scene.
    engine::Ref<engine::SceneObject> MakeUi(std::string json) { return Make(std::move(json), Named("Popups")); }

    static KivoGames::GameSystem::GameService& Game() { return *KivoGames::GameSystem::GameService::Instance(); }
    static KivoGames::LevelSystem::LevelService& Levels() { return *KivoGames::LevelSystem::LevelService::Instance(); }

    // Taken at launch.
    std::string levelSets = "[" + LevelSetOf("first", "abc") + "]";
    bool hasMenus = false;
};

/// The sample game, already open.
class OpenSampleGame : public SampleGame {
protected:
    void SetUp() override {
        SampleGame::SetUp();
        OpenGame();
    }
};

} // namespace support
