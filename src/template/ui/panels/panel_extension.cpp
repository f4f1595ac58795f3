/*
 * Fills in the timing that a call leaves open, has the subclass build the sequence, and ties a
 * flag to the life of that sequence.
 */
#include "template/ui/panels/panel_extension.h"

namespace KivoGames::PanelSystem {

void PanelExtension::Describe(engine::Fields<PanelExtension>& fields) {
    fields.Add("appearDelay", &PanelExtension::appearDelay);
    fields.Add("disappearDelay", &PanelExtension::disappearDelay);
    fields.Add("appearDuration", &PanelExtension::appearDuration);
    fields.Add("disappearDuration", &PanelExtension::disappearDuration);
}

void PanelExtension::Initialize() {
    if (!isInitialized) {
        ApplyStartState();
        isInitialized = true;
    }
}

void PanelExtension::Appear(Timing delay, Timing duration) {
    // An explicit 0 counts as given: Appear(0, {}) with an appearDelay of 2 starts at once and
    // lasts appearDuration.
    RaiseWhileActive(isAppearing, PlayAppear(delay.value_or(appearDelay), duration.value_or(appearDuration)));
}

void PanelExtension::Disappear(Timing delay, Timing duration) {
    RaiseWhileActive(isDisappearing,
                     PlayDisappear(delay.value_or(disappearDelay), duration.value_or(disappearDuration)));
}

void PanelExtension::RaiseWhileActive(bool& flag, const engine::Tween& sequence) {
    flag = true;
    // The callback holds a reference to the flag, so the flag must be a member, not a local of the
    // caller.
    sequence.OnKill(this, [&flag] { flag = false; });
}

} // namespace KivoGames::PanelSystem
