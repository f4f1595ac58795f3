/*
 * Keeps enabled drawables in a roster that belongs to the run, and decides by layer which cameras
 * draw them.
 */
#include "engine/render/drawable.h"

#include "engine/core/per_run.h"
#include "engine/core/roster.h"
#include "engine/render/camera.h"

namespace engine {

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.Add("sortingLayer", &Drawable::sortingLayer);
    fields.Add("sortingOrder", &Drawable::sortingOrder);
}

// The null test comes first, so the pass without a camera gets false.
bool Drawable::IsDrawnBy(const Camera* camera) const {
    return camera && camera->DrawsLayer(Object().layer) && !Object().IsInCanvas();
}

// An override has to call this one, or the drawable never joins the roster.
void Drawable::OnEnable() {
    PerRun<Roster<Drawable>>().Add(*this);
}

void Drawable::OnDisable() {
    PerRun<Roster<Drawable>>().Remove(*this);
}

} // namespace engine
