/*
 * Settles consent in one of two ways, chosen by the caller: it calls back at once, or it opens the
 * consent popup and waits on the signal bus for that popup to close. The close is then stored in
 * the preferences and reported. The stored answer is not consulted on the way.
 */
#include "framework/gdpr/kivo_gdpr_service.h"

#include "engine/storage/preferences.h"
#include "framework/gdpr/popup_gdpr.h"
#include "framework/kivo_framework_handler.h"
#include "framework/kivo_log.h"

namespace KivoGames::Framework::GDPR {

using namespace engine;
using Popup::KivoPopupOnCloseSignal;

namespace {

constexpr std::string_view TAG = "KivoGDPRService";

} // namespace

void KivoGDPRService::Init(Callback onConsentCallback, bool shouldShowConsent) {
    if (shouldShowConsent) {
        KivoLog::Log(TAG, "User is applicable for GDPR. Need to get consent. Showing Consent Popup.");
        ShowConsentDialog(std::move(onConsentCallback));
    } else {
        KivoLog::Log(TAG, "User is not Applicable for GDPR.");
        onConsentCallback();
    }
}

void KivoGDPRService::ShowConsentDialog(Callback onConsentResultCallback) {
    KivoFrameworkHandler::Instance().ShowGDPRPopup();

    auto& closes = signalBus->On<KivoPopupOnCloseSignal>();
    // The id exists only once Add has returned, yet the callback needs it to remove itself, so the
    // two share it through a pointer.
    const auto listener = std::make_shared<ListenerId>();
    *listener = closes.Add(
        this, [&closes, listener, report = std::move(onConsentResultCallback)](const KivoPopupOnCloseSignal& signal) {
            // Other popups send this signal too; their closing leaves the listener waiting.
            if (!signal.KivoPopup.As<PopupGDPR>()) {
                return;
            }
            // Removed before the report, so that a consent popup opened from within the callback
            // is not answered by this listener as well.
            closes.Remove(*listener);
            SetShouldAskForConsent(false);
            if (report) {
                report();
            }
        });
}

bool KivoGDPRService::ShouldAskForConsent() {
    return Preferences().GetInt(SHOULD_ASK_FOR_CONSENT, 1) == 1;
}

void KivoGDPRService::SetShouldAskForConsent(bool shouldAsk) {
    Preferences().SetInt(SHOULD_ASK_FOR_CONSENT, shouldAsk);
}

} // namespace KivoGames::Framework::GDPR
