#pragma once

#include "engine/ui/label.h"
#include "framework/popup/custom_ui_toggle.h"
#include "framework/popup/kivo_popup.h"

/// Asks for privacy consent. It closes on "ConsentOk" once both "ConsentAge" and "ConsentAgree" are switched on.
class PopupGDPR final : public KivoGames::Framework::Popup::KivoPopup {
public:
    static void Describe(engine::Fields<PopupGDPR>& fields);

    void OverFifteenToggleOnValueChanged(bool isEnabled);
    void ConsentConfirmToggleOnValueChanged(bool isEnabled);
    void DetermineButtonStatus();
    void OnOkButtonTap();

private:
    void Init() override;
    bool IsConfirmed() const { return isOverFifteen && isConsentGiven; }

    /// In both texts "{0}" stands for the game's name.
    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::Label> contentText;
    engine::Ref<engine::Button> okButton;
    engine::AssetRef<engine::Sprite> buttonEnabledSprite;
    engine::AssetRef<engine::Sprite> buttonDisabledSprite;
    engine::Ref<CustomUIToggle> overFifteenToggle;
    engine::Ref<CustomUIToggle> consentConfirmToggle;
    engine::Ref<engine::SceneObject> warningText;
    bool isOverFifteen = false;
    bool isConsentGiven = false;
};
