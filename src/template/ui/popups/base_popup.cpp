#include "template/ui/popups/base_popup.h"

#include "engine/input/gestures.h"

namespace KivoGames::PopupSystem {

void BasePopup::Describe(engine::Fields<BasePopup>& fields) {
    fields.Base<BasePanel>();
    fields.Add("backgroundButton", &BasePopup::backgroundButton);
}

void BasePopup::OnCreate() {
    SetBlocksRaycasts(true);
    // A finger that is already down would otherwise finish its tap or drag behind the popup.
    engine::Gestures().Reset();
    BasePanel::OnCreate();
}

void BasePopup::Initialize() {
    if (backgroundButton) {
        backgroundButton->onClick.Add(this, &BasePopup::OnBackgroundTap);
    }
}

void BasePopup::OnBackgroundTap() {
    if (IsVisible()) {
        Disappear();
    }
}

} // namespace KivoGames::PopupSystem
