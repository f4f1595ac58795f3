/*
 * Records the looks of the objects below a panel when it is made, and puts them back when it
 * returns to the pool. Both OnSpawn and OnDespawn end its tweens and set the defaults, so a use
 * does not begin with settings from the one before.
 */
#include "extras/pooling/pooled_panel.h"

#include "engine/ui/graphic.h"

namespace KivoGames::PanelSystem {

using namespace engine;

PooledPanel::Look::Look(SceneObject& source)
    : object(&source), isActive(source.IsActiveSelf()), position(source.AnchoredPosition()),
      sizeDelta(source.SizeDelta()), rotation(source.LocalRotation()), scale(source.LocalScale()) {
    if (const Ref<Graphic> graphic = source.Get<Graphic>()) {
        color = graphic->color;
    }
}

void PooledPanel::Look::Restore() const {
    // An object may have been destroyed since its look was recorded.
    if (!object) {
        return;
    }
    object->SetAnchoredPosition(position);
    object->SetSizeDelta(sizeDelta);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
    if (const Ref<Graphic> graphic = object->Get<Graphic>()) {
        graphic->color = color;
    }
    // Comes last, so that an object is switched on with its looks already restored.
    object->SetActive(isActive);
}

void PooledPanel::Initialize() {
    // The pool itself places and activates the top object.
    for (const Ref<SceneObject>& child : Object().Children()) {
        // Hidden objects are recorded too, since a use may show them. Objects added later have no
        // record and are not restored.
        child->ForEachObject(Search::IncludeInactive, [this](SceneObject& object) { firstLooks.emplace_back(object); });
    }
    firstGroup = {CanvasGroup()->alpha, CanvasGroup()->isInteractable, CanvasGroup()->blocksTouches};
    SetDefaults();
}

void PooledPanel::OnSpawn() {
    KillTweens(AnimationId());
    SetDefaults();
}

void PooledPanel::OnDespawn() {
    // A tween still running could write over the looks restored below.
    KillTweens(AnimationId());
    ForgetPastUse();
    std::ranges::for_each(firstLooks, &Look::Restore);
    CanvasGroup()->alpha = firstGroup.alpha;
    SetInteractible(firstGroup.isInteractable);
    SetBlocksRaycasts(firstGroup.blocksTouches);
    // Follows the looks, because a derived version may write to the same objects, as the hand
    // tutorials do when they fit their images to the sprites.
    SetDefaults();
}

} // namespace KivoGames::PanelSystem
