/*
 * Fills the ids and keys of the settings record from the rows of the key table. KeyTable finds
 * rows by texts contained in their Type and Data, and where a single value is wanted the first
 * match in table order counts. Conversions take all matching rows instead and join the two
 * platforms by position. Their list is complete before the first field is assigned, so a DataError
 * leaves the record as it was.
 */
#include "framework/config/game_keys_import.h"

#include "framework/config/kivo_config_value.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Config {

using namespace engine;
using Settings::KivoPlatformSpecificString;

namespace {

constexpr std::string_view ATTRIBUTION = "Attribution";

/// Looks rows up by texts that their Type and Data contain.
class KeyTable {
public:
    explicit KeyTable(const std::vector<GameKeysData>& table) : rows(table) {}

    std::vector<GameKeysData> Select(std::string_view type, std::string_view data,
                                     std::optional<Platform> platform) const {
        std::vector<GameKeysData> selected;
        std::ranges::copy_if(rows, std::back_inserter(selected), [&](const GameKeysData& row) {
            // The match is by substring and minds case. An empty text is contained in every cell,
            // so leaving out the data accepts any Data; without a platform the row is compared
            // with its own, which always holds.
            return row.Type.find(type) != std::string::npos && row.Data.find(data) != std::string::npos &&
                   platform.value_or(row.Platform) == row.Platform;
        });
        return selected;
    }

    std::string First(std::string_view type, std::string_view data = {}, std::optional<Platform> platform = {}) const {
        const std::vector<GameKeysData> selected = Select(type, data, platform);
        // No match gives an empty text, not an error, which is how a key without a row gets
        // cleared.
        return selected.empty() ? "" : selected.front().Value;
    }

    KivoPlatformSpecificString Pair(std::string_view type, std::string_view data = {}) const {
        return {First(type, data, Platform::IPhone), First(type, data, Platform::Android)};
    }

    Ads::AdUnitDetails AdUnits(std::string_view type) const {
        return {Pair(type, "Banner"), Pair(type, "Interstitial"), Pair(type, "Rewarded")};
    }

private:
    // Refers to the caller's vector, which must outlive the table; ImportGameKeys keeps the table
    // only while it runs.
    const std::vector<GameKeysData>& rows;
};

int ConversionValue(const GameKeysData& row) {
    // The argument is a set of characters, not a prefix: for "Kivo_Event_12" the first character
    // outside it is at 11, which leaves "12". If there is none, npos is cut to the size, since
    // substr would throw beyond it, and the empty rest is refused below.
    const std::size_t start = std::min(row.Data.find_first_not_of("Kivo_Event_"), row.Data.size());
    const std::optional<std::int64_t> number = KivoConfigValue(row.Data.substr(start)).LongValue();
    // LongValue reads 64 bits, so 3000000000 gets this far; the range test refuses it before the
    // cast could change it.
    if (!number || !std::in_range<int>(*number)) {
        throw DataError(fmt::format("line {}: \"{}\" is not Kivo_Event_ and a whole number", row.line, row.Data));
    }
    return static_cast<int>(*number);
}

std::vector<ConversionDetails> ConversionList(const KeyTable& table) {
    const std::vector<GameKeysData> iPhone = table.Select(ATTRIBUTION, "Kivo_Event", Platform::IPhone);
    const std::vector<GameKeysData> android = table.Select(ATTRIBUTION, "Kivo_Event", Platform::Android);
    std::vector<ConversionDetails> list;
    for (std::size_t i = 0; i < iPhone.size(); ++i) {
        if (i == android.size()) {
            throw DataError(fmt::format("line {}: this conversion has no Android row to go with it", iPhone[i].line));
        }
        // The first iPhone row goes with the first Android row, the second with the second.
        // Nothing compares their numbers, so the table must list both platforms in the same order.
        list.push_back({.ValueToSend = {ConversionValue(iPhone[i]), ConversionValue(android[i])},
                        .EventToken = {iPhone[i].Value, android[i].Value}});
    }
    return list;
}

} // namespace

void ImportGameKeys(KivoFrameworkSettings& record, const std::vector<GameKeysData>& rows) {
    const KeyTable table(rows);
    // The only step that can fail goes first.
    record.AttributionKeys.ConversionList = ConversionList(table);
    record.AttributionKeys.AppToken = table.Pair(ATTRIBUTION, "App Token");

    record.AdUnitDetails = table.AdUnits("Mediation Live");
    record.TestAdUnitDetails = table.AdUnits("Mediation Test");
    record.NetworkAAppId = table.Pair("Network A");
    record.NetworkBAppId = table.Pair("Network B");
    record.NetworkCAppId = table.Pair("Network C", "App ID");
    // This field is a single text for both platforms, so the first matching row counts, whichever
    // platform it names.
    record.NetworkCAppKey = table.First("Network C", "App Key");
    record.NetworkDSdkKey = table.First("Network D");
    record.NetworkEAppId = table.Pair("Network E");
    record.NetworkFAppId = table.Pair("Network F");
    record.NetworkGAppId = table.Pair("Network G", "App ID");
    record.NetworkGAppSignature = table.Pair("Network G", "App Signature");
    record.NetworkJApplicationIdentifier = table.Pair("Network J");
    record.GameEventsKeys = {table.Pair("Game Events", "Game Key"), table.Pair("Game Events", "Secret Key")};
}

} // namespace KivoGames::Framework::Config
