/*
 * Implements the rules for required numbers and texts. Each IsValid tries the value against the
 * types it knows, one after another, and fails when none fits, so a rule placed on a field of
 * another type always reports an error. A record passes only if all its checked parts do.
 */
#include "framework/validation/validation_attributes.h"

#include "framework/config/settings_records.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Validation::Attributes {

using Settings::KivoPlatformSpecificString;

namespace {

bool IsFilled(const KivoPlatformSpecificString& text) {
    return !text.Value().empty();
}

} // namespace

bool KivoRequiredIntAttribute::IsValid(AnyValue value) const {
    if (const auto* number = value.As<int>()) {
        return IsNumberValid(*number);
    }
    if (const auto* keys = value.As<AttributionKeys>()) {
        // An empty ConversionList passes, since all_of is true for no elements.
        return std::ranges::all_of(keys->ConversionList, [this](const ConversionDetails& entry) {
            return IsNumberValid(entry.ValueToSend.Value());
        });
    }
    return false;
}

bool KivoRequiredIntAttribute::IsNumberValid(int number) const {
    // A missing bound is replaced by the number itself, so its comparison holds. With Min 1 and no
    // Max, 5 passes as 5 >= 1 and 5 <= 5. Zero fails even within bounds of -1 to 1, unless
    // CanBeZero is set.
    return number >= bounds.Min.value_or(number) && number <= bounds.Max.value_or(number) && IsNumberZero(number);
}

std::string KivoRequiredIntAttribute::FormatErrorMessage(std::string_view name) const {
    return fmt::format("The {} does not fit given conditions", name);
}

bool KivoRequiredStringAttribute::IsValid(AnyValue value) const {
    if (const auto* text = value.As<std::string>()) {
        return !text->empty();
    }
    if (const auto* text = value.As<KivoPlatformSpecificString>()) {
        return IsFilled(*text);
    }
    if (const auto* units = value.As<Ads::AdUnitDetails>()) {
        return IsFilled(units->BannerAdUnit) && IsFilled(units->InterstitialAdUnit) &&
               IsFilled(units->RewardedVideoAdUnit);
    }
    // The app token is required even without conversions; with an empty ConversionList it is the
    // only text checked.
    if (const auto* keys = value.As<AttributionKeys>()) {
        return IsFilled(keys->AppToken) &&
               std::ranges::all_of(keys->ConversionList, IsFilled, &ConversionDetails::EventToken);
    }
    if (const auto* keys = value.As<GameEventsKeys>()) {
        return IsFilled(keys->GameKey) && IsFilled(keys->SecretKey);
    }
    // A default AnyValue ends here too, because its type is void and matches none of the above.
    return false;
}

std::string KivoRequiredStringAttribute::FormatErrorMessage(std::string_view name) const {
    return fmt::format("The {} is empty or null.", name);
}

} // namespace KivoGames::Framework::Validation::Attributes
