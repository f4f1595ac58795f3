/*
 * Animates a lens in and out by scaling its root, and sets whether the pictures can be zoomed
 * while it exists. OnCreate stores the full scale and the pictures. It has to run before the first
 * animation, which derives both of its end scales from that one.
 */
#include "gameplay/tools/uncover_tool.h"

#include "engine/scene/scene_manager.h"
#include "engine/tween/motions.h"
#include "gameplay/configuration_service.h"
#include "gameplay/picture/composition.h"

namespace LookCloser {

using namespace engine;

void UncoverTool::Describe(Fields<UncoverTool>& fields) {
    fields.Add("toolRootTransform", &UncoverTool::toolRootTransform).Required();
    fields.Add("uncoverSortingName", &UncoverTool::uncoverSortingName);
}

void UncoverTool::RunAppearAnimation(bool show, bool withAnim) {
    constexpr float DURATION = 0.3f;
    appearAnimationSequence.Kill();
    isToolActive = show;
    // An animation starts from the opposite state's scale, not from where a killed one stopped:
    // showing goes from half size to full.
    toolRootTransform->SetLocalScale(RootScale(withAnim ? !show : show));
    // An animated hide keeps the object active until the sequence completes, or the shrinking
    // would not be seen.
    Object().SetActive(show || withAnim);
    if (withAnim) {
        appearAnimationSequence = Sequence(this).Append(
            Scale(toolRootTransform, RootScale(show), DURATION).Eased(show ? Ease::OutBack : Ease::InBack));
        appearAnimationSequence.OnComplete(this, [this] {
            Object().SetActive(isToolActive);
            OnAppearComplete();
        });
    }
}

void UncoverTool::OnCreate() {
    initialRootScale = toolRootTransform->LocalScale();
    compositions = Scenes().FindComponents<Composition>();
    AllowZoom(Configuration::ConfigurationService::Instance()->isToolZoomEnabled);
}

void UncoverTool::OnDestroy() {
    AllowZoom(true);
}

void UncoverTool::AllowZoom(bool isAllowed) {
    for (const Ref<Composition>& picture : compositions) {
        if (picture) {
            picture->isZoomEnabled = isAllowed;
        }
    }
}

} // namespace LookCloser
