#include "engine/ui/ui_context.h"

namespace engine {

void UiContext::Enter(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* modifier = dynamic_cast<const UiModifier*>(component.get());
        if (modifier && modifier->IsEnabled()) {
            modifier->Modify(*this);
        }
    }
}

void UiContext::EnterAncestors(const SceneObject& object) {
    if (const Ref<SceneObject> parent = object.Parent()) {
        EnterAncestors(*parent);
        Enter(*parent);
    }
}

} // namespace engine
