/*
 * Registers what all graphics share; one that does not measure its content prefers the size it
 * already has.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("material", &Graphic::material);
    fields.Add("takesInput", &Graphic::takesInput);
}

Vec2 Graphic::PreferredSize(float /*width*/) const {
    return Object().Size();
}

} // namespace engine
