/*
 * Shows one currency as text and keeps it in step with every change. An instant change jumps, an
 * animated one is counted up by a routine, and a flown one goes to the KivoFlowHandler, whose
 * landings come back as instant changes to all panels of that currency. The number on show is kept
 * apart from the stored balance, which already holds what is still flying. OnEnable and OnDisable
 * must mirror each other, or a change would be counted twice.
 */
#include "extras/currency/currency_panel_handler.h"

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "extras/currency/currency_service.h"
#include "template/extensions/number_extensions.h"

namespace KivoGames::CurrencySystem {

using namespace engine;

namespace {

constexpr float COUNT_UP_SECONDS = 1;

struct GiftKey {
    static constexpr std::string_view NAME = "A";
    static constexpr double AMOUNT = 500;

    bool isEnabled = false;
};

} // namespace

void CurrencyPanelHandler::Describe(Fields<CurrencyPanelHandler>& fields) {
    fields.Add("currencyAsset", &CurrencyPanelHandler::currencyAsset).Required();
    fields.Add("currencyText", &CurrencyPanelHandler::currencyText).Required();
    fields.Add("currencyIcon", &CurrencyPanelHandler::currencyIcon).Required();
    fields.Add("backgroundRect", &CurrencyPanelHandler::backgroundRect).Required();
    fields.Add("widthModifier", &CurrencyPanelHandler::widthModifier);
}

void CurrencyPanelHandler::EnableGiftKey() {
    PerRun<GiftKey>().isEnabled = true;
}

void CurrencyPanelHandler::OnEnable() {
    if (!currency) {
        currency = Kivo::GetService<CurrencyService>()->GetCurrency(*currencyAsset);
        flowHandler = Get<KivoFlow::KivoFlowHandler>();
    }
    flowHandler->OnKivoReach.Add(this, &CurrencyPanelHandler::OnKivoReach);
    flowHandler->SetKivoPiece(currencyAsset->kivoPiece);

    // The balance is stored before its pieces land, so starting from it would count them twice.
    // With 600 stored and 100 in flight, the panel starts at 500 and the landings bring it to 600.
    shownCurrency = currency->Currency() - ValueInFlight();
    OnCurrencyUpdate(shownCurrency);
    currency->OnVisibleCurrencyUpdate.Add(this, &CurrencyPanelHandler::OnVisibleCurrencyUpdate);

    if (currencyAsset->icon) {
        currencyIcon->sprite = currencyAsset->icon;
        currencyIcon->SetNativeSize();
    }
    if (currencyAsset->willTrackKivoFlow) {
        // A single slot, not an event: the panel enabled last flies the pieces, while their
        // landings still reach every panel.
        currency->OnCurrencyUpdateKivoFlow = std::bind_front(&CurrencyPanelHandler::OnCurrencyUpdateKivoFlow, this);
    }
}

void CurrencyPanelHandler::OnDisable() {
    if (currency) {
        currency->OnVisibleCurrencyUpdate.RemoveAll(this);
        if (currencyAsset->willTrackKivoFlow) {
            currency->OnCurrencyUpdateKivoFlow = nullptr;
        }
    }
    if (flowHandler) {
        flowHandler->OnKivoReach.RemoveAll(this);
    }
    SettleCountUp();
}

void CurrencyPanelHandler::OnUpdate() {
    if (PerRun<GiftKey>().isEnabled && Input().WasKeyPressed(GiftKey::NAME)) {
        currency->AddCurrency(GiftKey::AMOUNT, Vec2(0));
    }
}

void CurrencyPanelHandler::OnCurrencyUpdate(double amount) {
    currencyText->text = currencyAsset->Format(amount);
    if (Object().IsActive()) {
        Start(CRFitBackground());
    }
}

void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double change, bool isInstant) {
    // If 100 is counting up by 50 when a change of 20 arrives, this settles on 150 first, and the
    // new count-up ends at 170.
    SettleCountUp();
    if (isInstant || !Object().IsActive()) {
        shownCurrency += change;
        OnCurrencyUpdate(shownCurrency);
    } else {
        animatingCurrency = change;
        currentRoutine = Start(CRCountUp());
    }
}

void CurrencyPanelHandler::OnCurrencyUpdateKivoFlow(double change, Vec2 from, Callback onComplete,
                                                    unsigned kivoAmountOverride) {
    const Ref<SceneObject> icon = &currencyIcon->Object();
    if (kivoAmountOverride != 0) {
        flowHandler->SpawnKivoFlow(change, kivoAmountOverride, from, icon, std::move(onComplete));
    } else {
        flowHandler->SpawnKivoFlow(change, currencyAsset->kivoPerPoint, currencyAsset->maxKivoAmount, from, icon,
                                   std::move(onComplete));
    }
}

double CurrencyPanelHandler::ValueInFlight() const {
    double value = 0;
    for (const Ref<CurrencyPanelHandler>& panel : Scenes().FindComponents<CurrencyPanelHandler>()) {
        // Any panel's handler may be flying this currency, so all are summed. The comparison also
        // leaves out panels that were never enabled, whose currency and flowHandler are still
        // empty.
        if (panel->IsEnabled() && panel->currency == currency) {
            value += panel->flowHandler->ValueInFlight();
        }
    }
    return value;
}

void CurrencyPanelHandler::SettleCountUp() {
    currentRoutine.Stop();
    // The pending change is cleared as it is added, so a second call adds nothing.
    shownCurrency += std::exchange(animatingCurrency, 0);
}

Routine CurrencyPanelHandler::CRCountUp() {
    const double target = shownCurrency + animatingCurrency;
    for (float timer = 0; timer < COUNT_UP_SECONDS;) {
        timer += Time().Delta();
        // shownCurrency keeps its starting value during the loop, so SettleCountUp can add the
        // whole change at whatever point it interrupts.
        OnCurrencyUpdate(FloatExtensions::Lerp(timer / COUNT_UP_SECONDS, shownCurrency, target));
        co_await NextFrame();
    }
    SettleCountUp();
    OnCurrencyUpdate(shownCurrency);
}

Routine CurrencyPanelHandler::CRFitBackground() {
    // The label takes the size of its new text in the frame's layout phase.
    co_await EndOfFrame();
    backgroundRect->SetSize({currencyText->Object().Size().x + widthModifier, backgroundRect->Size().y});
}

} // namespace KivoGames::CurrencySystem
