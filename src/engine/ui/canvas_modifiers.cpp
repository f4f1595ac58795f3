/*
 * Groups multiply their alpha into the context and clips intersect its rectangle, so going deeper
 * can only fade or crop further.
 */
#include "engine/ui/canvas.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha);
    fields.Add("isInteractable", &CanvasGroup::isInteractable);
    fields.Add("blocksTouches", &CanvasGroup::blocksTouches);
}

void CanvasGroup::Modify(UiContext& context) const {
    context.alpha *= Clamp01(alpha);
    context.blocksTouches &= blocksTouches;
}

void Clip::Describe(Fields<Clip>& fields) {
    fields.Add("cornerRadius", &Clip::cornerRadius);
}

void Clip::Modify(UiContext& context) const {
    // The clip is an upright box on the screen, even for a rotated object.
    const Bounds box = Bounds::Around(Object().LocalRect(), context.ToScreen(Object()));
    const Rect own = Rect::Between(box.min, box.max);
    context.clip = context.clip ? context.clip->Intersection(own) : own;
    if (cornerRadius > 0 && !own.IsEmpty()) {
        Mask& mask = context.mask ? *context.mask : context.mask.emplace();
        // The radius turns from units into pixels: 20 on an object 300 units wide that covers 450
        // pixels becomes 30.
        mask.Require({{own, cornerRadius * own.size.x / Object().Size().x}});
    }
}

} // namespace engine
