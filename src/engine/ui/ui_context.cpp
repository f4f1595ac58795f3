/*
 * Gathers what a UI object inherits by letting enabled modifiers change one shared context in
 * turn.
 */
#include "engine/ui/ui_context.h"

#include "engine/ui/as_kind.h"

namespace engine {

void UiContext::Enter(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* modifier = AsKind<UiModifier>(*component);
        if (modifier && modifier->IsEnabled()) {
            modifier->Modify(*this);
        }
    }
}

void UiContext::EnterAncestors(const SceneObject& object) {
    if (const Ref<SceneObject> parent = object.Parent()) {
        // Recursing first lets the root's modifiers act before the parent's; the object's own are
        // left to Enter.
        EnterAncestors(*parent);
        Enter(*parent);
    }
}

} // namespace engine
