/*
 * Scales the event system's drag threshold with the screen's pixel density, on creation if
 * `runOnCreate` is set and whenever UpdatePixelDrag is called.
 */
#include "template/extensions/adapting_drag_threshold.h"

#include "engine/core/device.h"
#include "engine/core/log.h"

#include <cmath>

namespace KivoGames::Utilities {

using namespace engine;

void AdaptingDragThreshold::Describe(Fields<AdaptingDragThreshold>& fields) {
    fields.Add("eventSystem", &AdaptingDragThreshold::eventSystem);
    fields.Add("referenceDPI", &AdaptingDragThreshold::referenceDPI);
    fields.Add("referencePixelDrag", &AdaptingDragThreshold::referencePixelDrag);
    fields.Add("runOnCreate", &AdaptingDragThreshold::runOnCreate);
}

void AdaptingDragThreshold::OnCreate() {
    if (!runOnCreate) {
        return;
    }
    // An event system given in the fields wins over the object's own.
    if (!eventSystem) {
        eventSystem = Get<EventSystem>();
    }
    UpdatePixelDrag(Device().dpi);
}

void AdaptingDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        LogWarning("Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the "
                   "script");
        return;
    }
    // With a reference of 8 pixels at 100 dpi, a screen of 320 dpi gives 25.6, rounded to 26; the
    // cast alone would cut it to 25.
    eventSystem->SetDragThreshold(static_cast<int>(std::lrint(referencePixelDrag * (screenDpi / referenceDPI))));
}

} // namespace KivoGames::Utilities
