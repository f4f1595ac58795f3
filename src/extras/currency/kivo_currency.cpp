/*
 * Reads and writes a balance through the save service and tells the panels what changed.
 * SetCurrency and AddCurrency go through Replace, which stores first and then measures the change
 * to announce, either as a visible update or as flying pieces. Nothing is cached, so each read
 * goes back to the save data.
 */
#include "extras/currency/kivo_currency.h"

#include "engine/application.h"
#include "engine/engine_settings.h"
#include "template/save/save_service.h"

namespace KivoGames::CurrencySystem {

using namespace engine;
using SaveSystem::SaveService;

// Identifier "game" and key "coins" give "game_coins_CurrencyKey". Two assets with the same key
// share one balance.
std::string KivoCurrency::SaveKey() const {
    return fmt::format("{}_{}_{}", App().Settings().identifier, currencyAsset->key, CurrencyKey);
}

double KivoCurrency::Currency() const {
    return SaveService::Instance()->Get<double>(SaveKey(), 0);
}

void KivoCurrency::StoreCurrency(double amount) {
    SaveService::Instance()->Set<double>(SaveKey(), std::max(0.0, amount));
}

double KivoCurrency::Replace(double amount) {
    const double previous = Currency();
    StoreCurrency(amount);
    // Read back rather than computed, because storing clamps: 30 set to -20 becomes 0, a change of
    // -30 and not -50.
    return Currency() - previous;
}

double KivoCurrency::SetCurrency(double amount, bool isAnimated) {
    OnVisibleCurrencyUpdate(Replace(amount), isAnimated);
    return Currency();
}

double KivoCurrency::AddCurrency(double amount, bool isAnimated) {
    return SetCurrency(Currency() + amount, isAnimated);
}

double KivoCurrency::SetCurrency(double amount, Vec2 senderPos, Callback onComplete, unsigned kivoFlowOverride) {
    const double change = Replace(amount);
    if (OnCurrencyUpdateKivoFlow) {
        OnCurrencyUpdateKivoFlow(change, senderPos, std::move(onComplete), kivoFlowOverride);
    }
    return Currency();
}

double KivoCurrency::AddCurrency(double amount, Vec2 senderPos, Callback onComplete, unsigned kivoFlowOverride) {
    return SetCurrency(Currency() + amount, senderPos, std::move(onComplete), kivoFlowOverride);
}

} // namespace KivoGames::CurrencySystem
