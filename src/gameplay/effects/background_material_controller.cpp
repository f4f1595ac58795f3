/*
 * Reads the blur switch once, when the component is created, and dresses one renderer on the same
 * object to match. One generic step serves both renderer types, because it touches nothing but
 * their material and color.
 */
#include "gameplay/effects/background_material_controller.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "gameplay/configuration_service.h"

namespace LookCloser {

using namespace engine;

void BackgroundMaterialController::Describe(Fields<BackgroundMaterialController>& fields) {
    fields.Add("blurMaterial", &BackgroundMaterialController::blurMaterial).Required();
    fields.Add("defaultMaterial", &BackgroundMaterialController::defaultMaterial).Required();
}

void BackgroundMaterialController::OnCreate() {
    const bool isBlurred = Configuration::ConfigurationService::Instance()->isBlurEnabled;
    const auto dress = [&](auto& background) {
        background.material = isBlurred ? blurMaterial : defaultMaterial;
        background.color = Color::FromBytes(40, 40, 40, 100);
    };
    if (const Ref<Graphic> image = Get<Graphic>()) {
        dress(*image);
    } else {
        // An object without a Graphic must carry a SpriteRenderer, since nothing else is tried.
        dress(*Get<SpriteRenderer>());
    }
}

} // namespace LookCloser
