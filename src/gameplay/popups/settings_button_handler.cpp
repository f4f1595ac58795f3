/*
 * Creates the settings popup on a tap, hands it the header and button texts, and keeps a reference
 * to it so that a later change of language can push fresh texts into the same popup.
 */
#include "gameplay/popups/settings_button_handler.h"

#include "gameplay/popups/popup_settings.h"
#include "template/ui/popups/popup_service.h"

namespace KivoGames::StandardUiComponents {

void SettingsButtonHandler::Describe(engine::Fields<SettingsButtonHandler>& fields) {
    fields.Add("localizedPopupHeaderText", &SettingsButtonHandler::localizedPopupHeaderText);
    fields.Add("localizedPopupButtonText", &SettingsButtonHandler::localizedPopupButtonText);
    fields.Action("OnSettingsButtonClick", &SettingsButtonHandler::OnSettingsButtonClick);
    fields.Action("OnLocalize", &SettingsButtonHandler::OnLocalize);
}

void SettingsButtonHandler::OnSettingsButtonClick() {
    popupSettings = PopupSystem::PopupService::Instance()->Create<LookCloser::PopupSettings>();
    popupSettings->Initialize(localizedPopupHeaderText.Text(), localizedPopupButtonText.Text());
    popupSettings->Appear();
}

void SettingsButtonHandler::OnLocalize() {
    // Empty until the first tap, so a change of language before that does nothing.
    if (popupSettings) {
        popupSettings->UpdateTexts(localizedPopupHeaderText.Text(), localizedPopupButtonText.Text());
    }
}

} // namespace KivoGames::StandardUiComponents
