/*
 * Turns an amount into the text that panels show: one number style is picked, then wrapped in the
 * asset's own pattern if it has one.
 */
#include "extras/currency/currency_asset.h"

#include "template/extensions/number_text.h"
#include "template/extensions/string_extensions.h"

#include <fmt/core.h>

namespace KivoGames::CurrencySystem {

using namespace engine;

void CurrencyAsset::Describe(Fields<CurrencyAsset>& fields) {
    fields.Add("key", &CurrencyAsset::key).Required();
    fields.Add("icon", &CurrencyAsset::icon);
    fields.Add("kivoPiece", &CurrencyAsset::kivoPiece);
    fields.Add("willAbbrivate", &CurrencyAsset::willAbbrivate);
    fields.Add("willFormat", &CurrencyAsset::willFormat);
    fields.Add("specialFormat", &CurrencyAsset::specialFormat);
    fields.Add("willTrackKivoFlow", &CurrencyAsset::willTrackKivoFlow);
    fields.Add("kivoPerPoint", &CurrencyAsset::kivoPerPoint);
    fields.Add("maxKivoAmount", &CurrencyAsset::maxKivoAmount);
}

// Abbreviation wins over grouping when both flags are set. The pattern receives finished text, not
// a number: "{0} pts" with "500" gives "500 pts", while a numeric specifier such as "{0:.2f}"
// throws.
std::string CurrencyAsset::Format(double amount) const {
    const std::string text = willAbbrivate ? DoubleExtensions::AbbrivateNum(amount)
                             : willFormat  ? Culture::Current().Grouped(amount)
                                           : DoubleExtensions::ToIntString(amount);
    return StringExtensions::IsBlank(specialFormat) ? text : fmt::format(fmt::runtime(specialFormat), text);
}

} // namespace KivoGames::CurrencySystem
