#pragma once

#include "extras/currency/kivo_currency.h"
#include "template/services/base_service.h"

namespace KivoGames::CurrencySystem {

/// Holds one currency for each of its assets. A lookup that matches none gives an empty reference.
class CurrencyService final : public BaseService<CurrencyService> {
public:
    static void Describe(engine::Fields<CurrencyService>& fields);

    void Initialize() override;

    /// Unless there are no currencies at all, an index beyond them is an error.
    engine::Ref<KivoCurrency> GetCurrency(int index = 0) const;
    engine::Ref<KivoCurrency> GetCurrency(std::string_view key) const;
    engine::Ref<KivoCurrency> GetCurrency(const CurrencyAsset& currencyAsset) const;

private:
    engine::Ref<KivoCurrency> Find(engine::FunctionRef<bool(const CurrencyAsset&)> matches) const;

    std::vector<engine::AssetRef<CurrencyAsset>> currencyAssets;
    std::vector<std::unique_ptr<KivoCurrency>> currencies;
};

} // namespace KivoGames::CurrencySystem
