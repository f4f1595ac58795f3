/*
 * Names the popup templates for the data and hides the live popups.
 */
#include "template/ui/popups/popup_service.h"

namespace KivoGames::PopupSystem {

void PopupService::Describe(engine::Fields<PopupService>& fields) {
    fields.Add("popupTemplates", &PopupService::popupTemplates);
}

void PopupService::HideAll(Timing delay, Timing duration) const {
    // Popups returns a list of its own, so a popup that leaves the registry meanwhile does not
    // disturb the loop.
    for (const engine::Ref<IPopup>& popup : Popups()) {
        popup->Disappear(delay, duration);
    }
}

} // namespace KivoGames::PopupSystem
