#pragma once

#include "extras/extras_types.h"
#include "support/test_run.h"
#include "template/template_types.h"

namespace support {

/// A run with the shipped services of the extras, and the few of the template that they rely on.
class ExtrasRun : public TestRun {
protected:
    void OnLaunched() override {
        KivoGames::RegisterTemplateTypes(engine::Types());
        KivoGames::RegisterExtrasTypes(engine::Types());
        DefineScene("Stage", R"({"objects": [
            {"name": "Services", "components": {"Kivo": {}, "SaveService": {}, "CameraService": {}}},
            {"name": "Panels", "components": {"Canvas": {}, "PanelService": {}}},
            {"tag": "UICamera", "position": [3, 1, -10], "components": {"Camera": {}}},
            {"template": "templates/extras/services"}]})");
        engine::Scenes().Load("Stage", engine::LoadMode::Additive);
        Step();
    }
};

/// For vectors.
MATCHER_P2(IsWithin, distance, place, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, place) <= distance;
}

/// Everything about the objects from `top` down that decides how they look.
std::string LooksOf(const engine::SceneObject& top);

} // namespace support
