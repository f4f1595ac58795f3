#pragma once

#include "extras/currency/currency_asset.h"

namespace KivoGames::CurrencySystem {

/// The ways in which a change can be shown.
enum class CurrencySetType { Animated, Instant, KivoFlow };

/// The balance of one currency. It lives in the save data alone and never falls below zero.
class KivoCurrency final : public engine::Owner {
public:
    static constexpr std::string_view CurrencyKey = "CurrencyKey";

    explicit KivoCurrency(engine::AssetRef<CurrencyAsset> asset) : currencyAsset(std::move(asset)) {}

    std::string SaveKey() const;
    double Currency() const;
    /// Changes the balance without telling the panels.
    void StoreCurrency(double amount);

    // These tell the panels by how much the balance really changed, and return the new one.

    /// Despite its name, `isAnimated` makes the panels jump to the amount; without it they count up.
    double SetCurrency(double amount, bool isAnimated = false);
    double AddCurrency(double amount, bool isAnimated = false);
    /// Pieces fly from `senderPos`, measured from the canvas's centre: `kivoFlowOverride` of them or, for 0, as many
    /// as the change is worth. With no panel to fly them, nothing shows and `onComplete` is never called.
    double SetCurrency(double amount, engine::Vec2 senderPos, engine::Callback onComplete = {},
                       unsigned kivoFlowOverride = 0);
    double AddCurrency(double amount, engine::Vec2 senderPos, engine::Callback onComplete = {},
                       unsigned kivoFlowOverride = 0);

    const engine::AssetRef<CurrencyAsset> currencyAsset;
    /// A change to show, and whether to show it at once.
    engine::Event<double, bool> OnVisibleCurrencyUpdate;
    /// The one panel that flies this currency's pieces.
    std::function<void(double change, engine::Vec2 from, engine::Callback onComplete, unsigned pieces)>
        OnCurrencyUpdateKivoFlow;

private:
    /// Returns the change.
    double Replace(double amount);
};

} // namespace KivoGames::CurrencySystem
