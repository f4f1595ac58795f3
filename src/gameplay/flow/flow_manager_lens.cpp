/*
 * Chooses the lens that the current step needs and keeps the pictures' layers in line with it. A
 * new step goes through HandleTool, which replaces the lens only if its template differs, and the
 * button goes through its own handler. Both end in ApplyToolToPictures, which reads the lens's
 * present state and so can be repeated freely.
 */
#include "gameplay/flow/flow_manager.h"

#include "engine/scene/templates.h"
#include "gameplay/picture/composition_handler.h"
#include "template/save/data_service.h"

namespace LookCloser {

using namespace engine;
using KivoGames::DataSystem::DataService;

void FlowManager::HandleTool() {
    const UncoverLayer::Type layer = CurrentLevelStep().uncoverLayerType;
    const Ref<UncoverTool> wanted = layer == UncoverLayer::Type::Default ? nullptr : uncoverTools.at(layer);
    // Templates are compared, not instances, so two steps in a row with the same layer keep one
    // lens where the player left it.
    if (wanted != activeUncoverToolTemplate) {
        ReplaceTool(wanted);
    }
    ApplyToolToPictures();

    DataService& data = *DataService::Instance();
    if (activeUncoverTool && !data.toolTutorialShown) {
        ShowXrayTutorial();
        data.toolTutorialShown = true;
    }
}

void FlowManager::ReplaceTool(Ref<UncoverTool> toolTemplate) {
    if (activeUncoverTool) {
        // At once: its end gives the pictures their zoom back, which the next lens may want to take away.
        activeUncoverTool->Object().DestroyNow();
    }
    activeUncoverToolTemplate = toolTemplate;
    if (toolTemplate) {
        activeUncoverTool = Instantiate(toolTemplate, &Object());
        activeUncoverTool->RunAppearAnimation(true, true);
    }
}

void FlowManager::ApplyToolToPictures() {
    // The name comes from the lens even while it is put away. The answer areas then stay on its
    // layer although the pictures' layers are off.
    const std::string_view layerName =
        activeUncoverTool ? activeUncoverTool->uncoverSortingName : UncoverLayer::DEFAULT_NAME;
    // A lens that is put away takes its mask along, and its layer would then lie bare.
    if (activeUncoverTool && activeUncoverTool->Object().IsActiveSelf()) {
        compositionHandler->EnableLayers(layerName);
    } else {
        compositionHandler->DisableLayers();
    }
    for (const Ref<Composition>& picture : compositionHandler->GetCompositions()) {
        picture->SetHintAreasSortingLayerName(layerName);
    }
}

void FlowManager::UncoverToolActivateButtonPressed() {
    if (!activeUncoverTool) {
        return;
    }
    const bool wasShown = activeUncoverTool->IsToolActive();
    activeUncoverTool->RunAppearAnimation(!wasShown, true);
    // Cleared before adding, so that quick presses leave one handler and not several.
    activeUncoverTool->OnAppearComplete.Clear();
    activeUncoverTool->OnAppearComplete.Add(this, &FlowManager::ActiveUncoverToolAppearCompleteSingleFire);
    ApplyToolToPictures();
    if (!wasShown) {
        // A lens that comes back starts from its template's place, not from where it was put away.
        activeUncoverTool->Object().SetPosition(activeUncoverToolTemplate->Object().Position());
    }
}

void FlowManager::ActiveUncoverToolAppearCompleteSingleFire() {
    activeUncoverTool->OnAppearComplete.Clear();
    // Applied again because the lens may have changed its active state since the button was
    // pressed.
    ApplyToolToPictures();
}

} // namespace LookCloser
