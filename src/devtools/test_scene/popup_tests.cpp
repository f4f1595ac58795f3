/*
 * Runs the test menu and the base class that its sub-popups share. An action such as ShowAdsPopup
 * only shows the chosen popup; PopupTestItem::Init then finds the menu and closes it, and
 * PopupTestItem::Close shows it again. ShowGDPRPopup does both halves itself, closing the menu
 * directly and using a close signal for the way back.
 */
#include "devtools/test_scene/popup_tests.h"

#include "devtools/test_scene/popup_ads_test.h"
#include "devtools/test_scene/service_popups.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "framework/gdpr/popup_gdpr.h"
#include "framework/kivo_framework.h"
#include "framework/rating/rating_service.h"

using namespace engine;
using namespace KivoGames::Framework;
using Popup::KivoPopupHandler;
using Popup::KivoPopupOnCloseSignal;

void PopupTests::Describe(Fields<PopupTests>& fields) {
    fields.Base<KivoPopup>();
    fields.Action("ShowGDPRPopup", &PopupTests::ShowGDPRPopup);
    fields.Action("ClearPreferences", &PopupTests::ClearPreferences);
    fields.Action("ShowRating", &PopupTests::ShowRating);
    fields.Action("ShowGDPRTestPopup", &PopupTests::ShowGDPRTestPopup);
    fields.Action("ShowRemotePopup", &PopupTests::ShowRemotePopup);
    fields.Action("ShowMiscPopup", &PopupTests::ShowMiscPopup);
    fields.Action("ShowNotificationPopup", &PopupTests::ShowNotificationPopup);
    fields.Action("ShowAnalyticsPopup", &PopupTests::ShowAnalyticsPopup);
    fields.Action("ShowAdsPopup", &PopupTests::ShowAdsPopup);
}

void PopupTests::Inject(Container& container) {
    KivoPopup::Inject(container);
    popupHandler = container.Resolve<KivoPopupHandler>();
}

void PopupTests::Init() {
    KivoFramework::DestroyAds();
}

// The order matters: Show comes first because the listener is tied to the consent popup, which
// must already be found in the scene, and Close comes last. The callback captures the handler and
// not the menu, so it does not depend on the menu that is being closed.
void PopupTests::ShowGDPRPopup() {
    popupHandler->Show<PopupGDPR>(0);
    // The consent popup owns the listener: the menu is about to go, and this is for one close only.
    signalBus->On<KivoPopupOnCloseSignal>().Add(&*Scenes().FindComponent<PopupGDPR>(),
                                                [handler = popupHandler.get()](const KivoPopupOnCloseSignal& signal) {
                                                    // The type test passes over the closing of other
                                                    // popups. The listener is already in place when the
                                                    // menu closes below, and that must not bring the
                                                    // menu back.
                                                    if (signal.KivoPopup.As<PopupGDPR>()) {
                                                        handler->Show<PopupTests>(0);
                                                    }
                                                });
    Close();
}

void PopupTests::ClearPreferences() {
    Preferences().DeleteAll();
}

// Unlike ShowGDPRPopup, this neither closes the menu nor arranges for its return.
void PopupTests::ShowRating() {
    RatingService->ForceShow();
}

void PopupTests::ShowGDPRTestPopup() {
    popupHandler->Show<PopupGDPRTest>(0);
}

void PopupTests::ShowRemotePopup() {
    popupHandler->Show<PopupRemote>(0);
}

void PopupTests::ShowMiscPopup() {
    popupHandler->Show<PopupMisc>(0);
}

void PopupTests::ShowNotificationPopup() {
    popupHandler->Show<PopupNotification>(0);
}

void PopupTests::ShowAnalyticsPopup() {
    popupHandler->Show<PopupAnalytics>(0);
}

void PopupTests::ShowAdsPopup() {
    popupHandler->Show<PopupAdsTest>(0);
}

void PopupTestItem::Describe(Fields<PopupTestItem>& fields) {
    fields.Base<KivoPopup>();
    fields.Action("Close", &PopupTestItem::Close);
}

void PopupTestItem::Inject(Container& container) {
    KivoPopup::Inject(container);
    kivoPopupHandler = container.Resolve<KivoPopupHandler>();
}

// An override has to call this as well, or the menu stays open beside the new popup. When no menu
// is in the scene nothing is closed, so a test popup can also be opened on its own.
void PopupTestItem::Init() {
    if (const Ref<PopupTests> menu = Scenes().FindComponent<PopupTests>()) {
        menu->Close();
    }
}

// Closing comes before showing, so the menu is not requested while this popup is still waiting to
// be closed.
void PopupTestItem::Close() {
    KivoPopup::Close();
    kivoPopupHandler->Show<PopupTests>(0);
}
