/*
 * Reads the advert service's JSON text into a record of plain strings, so that later code need not
 * care which JSON type a field had.
 */
#include "framework/analytics/kivo_analytics.h"

#include <nlohmann/json.hpp>

namespace KivoGames::Framework::Analytics {

KivoAnalytics::ImpressionObject KivoAnalytics::ImpressionObject::Parse(const std::string& json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either. The one check below thus covers both bad syntax and a wrong top-level type.
    const auto record = nlohmann::json::parse(json, nullptr, false);
    if (!record.is_object()) {
        throw engine::DataError("it is not a JSON object");
    }
    const auto text = [&](const char* key) -> std::string {
        const auto value = record.find(key);
        if (value == record.end() || value->is_null() || value->is_structured()) {
            return {};
        }
        // Dumping a string would keep its quotes, so strings are taken directly. A number 0.0125
        // becomes "0.0125" and a flag becomes "true"; missing, null, array and object values have
        // already become empty text.
        return value->is_string() ? value->get<std::string>() : value->dump();
    };
    // Designated initialisers must follow the order in which the struct declares its fields.
    return {
        .adunit_id = text("adunit_id"),
        .adunit_name = text("adunit_name"),
        .adunit_format = text("adunit_format"),
        .app_version = text("app_version"),
        .id = text("id"),
        .currency = text("currency"),
        .publisher_revenue = text("publisher_revenue"),
        .network_name = text("network_name"),
        .network_placement_id = text("network_placement_id"),
        .adgroup_id = text("adgroup_id"),
        .adgroup_name = text("adgroup_name"),
        .adgroup_type = text("adgroup_type"),
        .adgroup_priority = text("adgroup_priority"),
        .country = text("country"),
        .precision = text("precision"),
    };
}

} // namespace KivoGames::Framework::Analytics
