/*
 * Builds a KivoCurrency for each listed asset and finds it again by position, key or asset.
 */
#include "extras/currency/currency_service.h"

namespace KivoGames::CurrencySystem {

using namespace engine;

void CurrencyService::Describe(Fields<CurrencyService>& fields) {
    fields.Add("currencyAssets", &CurrencyService::currencyAssets);
}

void CurrencyService::Initialize() {
    // Destroys the old currencies together with the listeners registered on them. The balances
    // stay, as they live in the save data.
    currencies.clear();
    for (const AssetRef<CurrencyAsset>& asset : currencyAssets) {
        currencies.push_back(std::make_unique<KivoCurrency>(asset));
    }
}

Ref<KivoCurrency> CurrencyService::GetCurrency(int index) const {
    // A negative index throws as well, since it turns into a huge unsigned value.
    return currencies.empty() ? nullptr : currencies.at(index).get();
}

Ref<KivoCurrency> CurrencyService::GetCurrency(std::string_view key) const {
    return Find([&](const CurrencyAsset& asset) { return asset.key == key; });
}

Ref<KivoCurrency> CurrencyService::GetCurrency(const CurrencyAsset& currencyAsset) const {
    // Compares addresses, so a copy of an asset with the same key does not match.
    return Find([&](const CurrencyAsset& asset) { return &asset == &currencyAsset; });
}

Ref<KivoCurrency> CurrencyService::Find(FunctionRef<bool(const CurrencyAsset&)> matches) const {
    const auto found =
        std::ranges::find_if(currencies, [&](const auto& entry) { return matches(*entry->currencyAsset); });
    return found != currencies.end() ? found->get() : nullptr;
}

} // namespace KivoGames::CurrencySystem
