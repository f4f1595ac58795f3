#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "extras/currency/kivo_currency.h"
#include "extras/currency/kivo_flow_handler.h"

namespace KivoGames::CurrencySystem {

/// A counter that follows one currency while it is enabled. Its object needs a KivoFlowHandler too.
class CurrencyPanelHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<CurrencyPanelHandler>& fields);

    /// For developers: for the rest of the run, the A key gives 500 of each enabled panel's currency.
    static void EnableGiftKey();

    /// Shows an amount.
    void OnCurrencyUpdate(double amount);
    /// Shows a change, at once or counted up over a second. A count-up that was still running is taken as done.
    void OnVisibleCurrencyUpdate(double change, bool isInstant);
    void OnCurrencyUpdateKivoFlow(double change, engine::Vec2 from, engine::Callback onComplete,
                                  unsigned kivoAmountOverride = 0);
    /// Has every panel of the currency show a landed piece.
    void OnKivoReach(double amount) { currency->OnVisibleCurrencyUpdate(amount, true); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Stored already, but still to be shown as pieces land on any panel of the currency.
    double ValueInFlight() const;
    void SettleCountUp();
    engine::Routine CRCountUp();
    engine::Routine CRFitBackground();

    engine::AssetRef<CurrencyAsset> currencyAsset;
    engine::Ref<engine::Label> currencyText;
    /// Where the pieces land.
    engine::Ref<engine::Image> currencyIcon;
    /// As wide as the text plus `widthModifier`.
    engine::Ref<engine::SceneObject> backgroundRect;
    float widthModifier = 0;

    engine::Ref<KivoFlow::KivoFlowHandler> flowHandler;
    engine::Ref<KivoCurrency> currency;
    engine::RoutineHandle currentRoutine;
    /// Without the change that is being counted up.
    double shownCurrency = 0;
    /// Zero unless a count-up is running.
    double animatingCurrency = 0;
};

} // namespace KivoGames::CurrencySystem
