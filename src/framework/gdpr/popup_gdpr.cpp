/*
 * Runs the consent popup's two switches and its OK button. A switch stores its flag, and
 * DetermineButtonStatus then picks the button's picture from both flags. Only the picture changes,
 * so a tap that comes too early still reaches OnOkButtonTap, which answers it with the warning
 * instead of closing.
 */
#include "framework/gdpr/popup_gdpr.h"

#include "engine/application.h"
#include "engine/engine_settings.h"

using namespace engine;

void PopupGDPR::Describe(Fields<PopupGDPR>& fields) {
    fields.Base<KivoPopup>();
    // The code below uses the referenced objects without checking for null, so they must be set in
    // the data. The two flags have defaults in the class.
    fields.Add("headerText", &PopupGDPR::headerText).Required();
    fields.Add("contentText", &PopupGDPR::contentText).Required();
    fields.Add("okButton", &PopupGDPR::okButton).Required();
    fields.Add("buttonEnabledSprite", &PopupGDPR::buttonEnabledSprite).Required();
    fields.Add("buttonDisabledSprite", &PopupGDPR::buttonDisabledSprite).Required();
    fields.Add("overFifteenToggle", &PopupGDPR::overFifteenToggle).Required();
    fields.Add("consentConfirmToggle", &PopupGDPR::consentConfirmToggle).Required();
    fields.Add("warningText", &PopupGDPR::warningText).Required();
    fields.Add("isOverFifteen", &PopupGDPR::isOverFifteen);
    fields.Add("isConsentGiven", &PopupGDPR::isConsentGiven);
    fields.Action("OnOkButtonTap", &PopupGDPR::OnOkButtonTap);
}

void PopupGDPR::Init() {
    // The starting states are set before the handlers are attached, so they do not come back as
    // changes made by the player.
    overFifteenToggle->Initialize(isOverFifteen);
    consentConfirmToggle->Initialize(isConsentGiven);
    overFifteenToggle->OnValueChanged.Add(this, &PopupGDPR::OverFifteenToggleOnValueChanged);
    consentConfirmToggle->OnValueChanged.Add(this, &PopupGDPR::ConsentConfirmToggleOnValueChanged);
    warningText->SetActive(false);
    DetermineButtonStatus();
    for (const Ref<Label>& label : {headerText, contentText}) {
        // The label's own text is the pattern and is known only at run time, hence fmt::runtime.
        // The result replaces it. A literal brace must be doubled in the data, and a malformed
        // pattern throws.
        label->text = fmt::format(fmt::runtime(label->text), App().Settings().productName);
    }
}

void PopupGDPR::OverFifteenToggleOnValueChanged(bool isEnabled) {
    isOverFifteen = isEnabled;
    DetermineButtonStatus();
}

void PopupGDPR::ConsentConfirmToggleOnValueChanged(bool isEnabled) {
    isConsentGiven = isEnabled;
    DetermineButtonStatus();
}

void PopupGDPR::DetermineButtonStatus() {
    okButton->Get<Image>()->sprite = IsConfirmed() ? buttonEnabledSprite : buttonDisabledSprite;
    // The warning is only ever taken away here. After an early tap it stays until both switches
    // are on, and switching one off again does not bring it back.
    if (IsConfirmed()) {
        warningText->SetActive(false);
    }
}

void PopupGDPR::OnOkButtonTap() {
    if (IsConfirmed()) {
        Close();
    } else {
        warningText->SetActive(true);
    }
}
