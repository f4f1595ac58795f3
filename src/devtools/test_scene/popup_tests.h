#pragma once

#include "framework/popup/kivo_popup_handler.h"

/// The menu of the test scene. It takes the game's adverts down, so that only the testers' are seen.
class PopupTests final : public KivoGames::Framework::Popup::KivoPopup {
public:
    static void Describe(engine::Fields<PopupTests>& fields);

    void Inject(engine::Container& container) override;

    /// The menu comes back when the consent popup closes.
    void ShowGDPRPopup();
    /// In memory only.
    void ClearPreferences();
    void ShowRating();
    void ShowGDPRTestPopup();
    void ShowRemotePopup();
    void ShowMiscPopup();
    void ShowNotificationPopup();
    void ShowAnalyticsPopup();
    void ShowAdsPopup();

private:
    void Init() override;

    std::shared_ptr<KivoGames::Framework::Popup::KivoPopupHandler> popupHandler;
};

/// A popup that takes the test menu's place until it is closed.
class PopupTestItem : public KivoGames::Framework::Popup::KivoPopup {
public:
    static void Describe(engine::Fields<PopupTestItem>& fields);

    void Inject(engine::Container& container) override;

    /// Also brings the menu back.
    void Close();

protected:
    PopupTestItem() = default;

    void Init() override;

    std::shared_ptr<KivoGames::Framework::Popup::KivoPopupHandler> kivoPopupHandler;
};
