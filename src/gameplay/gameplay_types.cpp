/*
 * Tells the type registry which asset and component classes the game has, grouped by area: level
 * assets, level flow, pictures, tools and effects. The screen classes follow through
 * RegisterScreenTypes, which gets the same registry.
 */
#include "gameplay/gameplay_types.h"

#include "gameplay/configuration_service.h"
#include "gameplay/effects/background_material_controller.h"
#include "gameplay/effects/composition_blur_handler.h"
#include "gameplay/effects/flowing_object.h"
#include "gameplay/flow/flow_manager.h"
#include "gameplay/picture/control_handler.h"
#include "gameplay/screen/screen_types.h"
#include "gameplay/tools/naked_vision_mask_handler.h"
#include "gameplay/tools/uncover_tool_movement.h"

namespace LookCloser {

void RegisterGameplayTypes(engine::TypeRegistry& types) {
    // LevelStep and TutorialDataStep are not listed: they are plain structs, held by value inside
    // Level and TutorialData, and not assets.
    types.Add<Level, LevelSubStep, LevelSubStepWithImage, LevelSubStepWithText, TutorialData>();
    types.Add<JsonLevelLoadController, FlowManager, Configuration::ConfigurationService>();
    types.Add<Composition, CompositionActor, CompositionContainer, CompositionContainerGroup, CompositionHandler,
              ControlHandler, SubStepArea>();
    types.Add<NakedVisionMaskHandler, UncoverTool, UncoverToolMovement>();
    types.Add<BackgroundMaterialController, CompositionBlurHandler, FlowingObject, SubStepVisualizer>();
    RegisterScreenTypes(types);
}

} // namespace LookCloser
