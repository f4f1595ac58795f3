/*
 * Turns advert counts into a conversion value. The counts and the last value sent live in the
 * preferences, not in members, so they are read afresh at each use and survive a restart.
 * Calculating weighs the counts, compares the result with the settings' conversion list and
 * publishes it as a user property.
 */
#include "framework/analytics/conversion_value_handler.h"

#include "engine/core/game_time.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/sdk_wrappers.h"
#include "framework/date_time_text.h"
#include "framework/kivo_framework.h"

#include <cmath>

namespace KivoGames::Framework::Analytics {

using namespace engine;

int ConversionValueHandler::RewardedCount() const {
    return Preferences().GetInt(RewardedCountKey);
}

int ConversionValueHandler::InterstitialCount() const {
    return Preferences().GetInt(InterstitialCountKey);
}

int ConversionValueHandler::BannerCount() const {
    return Preferences().GetInt(BannerCountKey);
}

int ConversionValueHandler::LastValueSent() const {
    return Preferences().GetInt(LastValueSentKey);
}

void ConversionValueHandler::SetLastValueSent(int value) {
    Preferences().SetInt(LastValueSentKey, value);
}

void ConversionValueHandler::SetCount(std::string_view key, int count) {
    Preferences().SetInt(key, count);
    ValueUpdated();
}

void ConversionValueHandler::ValueUpdated() {
    Preferences().Save();
}

int ConversionValueHandler::CalculateConversionValue() {
    const float worth = interstitialECPM * static_cast<float>(InterstitialCount()) +
                        bannerECPM * static_cast<float>(BannerCount()) +
                        rewardedECPM * static_cast<float>(RewardedCount());
    // Rounds to the nearest whole number. For example, 3 interstitials, 14 banners and 1 rewarded
    // advert are worth 60 + 14 + 30 = 104, and 104 times 0.05 is 5.2, which gives 5.
    const auto value = static_cast<int>(std::lrint(generalMultiplier * worth));
    if (ReachesNextEntry(value)) {
        SetLastValueSent(value);
    }
    // The list is compared with the value before this limit. A hundred rewarded adverts give 150
    // there, while the property and the result are 63.
    const int clamped = std::clamp(value, 0, 63);
    CloudAnalyticsWrapper::SetUserProperty("conversion_value", std::to_string(clamped));
    return clamped;
}

bool ConversionValueHandler::ReachesNextEntry(int value) const {
    const std::vector<ConversionDetails>& entries = KivoFramework::Settings().AttributionKeys.ConversionList;
    const auto valueOf = [](const ConversionDetails& entry) { return entry.ValueToSend.Value(); };
    // This return also protects std::next below: a stored value smaller than the last entry's
    // cannot be found at the last entry, so a following entry exists.
    if (entries.empty() || LastValueSent() >= valueOf(entries.back())) {
        return false;
    }
    const auto sent = std::ranges::find(entries, LastValueSent(), valueOf);
    return value >= valueOf(sent == entries.end() ? entries.front() : *std::next(sent));
}

std::optional<int> ConversionValueHandler::UpdateConversionValueForSkAdNetwork() const {
    constexpr double DAY = 86400;
    const double now = Time().UnixSeconds();
    // Without a stored install date the current time stands in, which gives 0 days. Text that
    // cannot be parsed gives an empty result instead.
    const std::optional<double> installed = ParseLocalTime(Preferences().GetString("InstallDate", LocalTimeText(now)));
    // The cast drops the part day, so 216000 seconds, or 2.5 days, count as 2.
    return installed ? std::optional(static_cast<int>((now - *installed) / DAY)) : std::nullopt;
}

} // namespace KivoGames::Framework::Analytics
