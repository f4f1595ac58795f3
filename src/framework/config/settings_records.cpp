/*
 * Gives the settings records their tables of fields, each entry pairing a text name with a pointer
 * to a member, so that generic code can walk a record without knowing its type. Records nest:
 * AttributionKeys holds a list of ConversionDetails, whose own fields are platform pairs with an
 * iOS and an android entry. The text names stand apart from the C++ ones, so renaming a member
 * leaves its registered name as it was.
 */
#include "framework/config/settings_records.h"

namespace KivoGames::Framework {

using namespace engine;

void Ads::AdUnitDetails::Describe(Fields<AdUnitDetails>& fields) {
    fields.Add("BannerAdUnit", &AdUnitDetails::BannerAdUnit);
    fields.Add("InterstitialAdUnit", &AdUnitDetails::InterstitialAdUnit);
    fields.Add("RewardedVideoAdUnit", &AdUnitDetails::RewardedVideoAdUnit);
}

void ConversionDetails::Describe(Fields<ConversionDetails>& fields) {
    fields.Add("ValueToSend", &ConversionDetails::ValueToSend);
    fields.Add("EventToken", &ConversionDetails::EventToken);
}

void AttributionKeys::Describe(Fields<AttributionKeys>& fields) {
    fields.Add("AppToken", &AttributionKeys::AppToken);
    fields.Add("ConversionList", &AttributionKeys::ConversionList);
}

void GameEventsKeys::Describe(Fields<GameEventsKeys>& fields) {
    fields.Add("GameKey", &GameEventsKeys::GameKey);
    fields.Add("SecretKey", &GameEventsKeys::SecretKey);
}

void ConfigDetails::Describe(Fields<ConfigDetails>& fields) {
    fields.Add("Key", &ConfigDetails::Key);
    fields.Add("Value", &ConfigDetails::Value);
}

void AdConfigDetails::Describe(Fields<AdConfigDetails>& fields) {
    fields.Add("Key", &AdConfigDetails::Key);
    // Unlike the plain text in ConfigDetails, this value is a platform pair, so it is described
    // one level deeper.
    fields.Add("Value", &AdConfigDetails::Value);
}

void NotificationText::Describe(Fields<NotificationText>& fields) {
    fields.Add("Title", &NotificationText::Title);
    fields.Add("Description", &NotificationText::Description);
    fields.Add("Emoji", &NotificationText::Emoji);
}

void TextAsset::Describe(Fields<TextAsset>& fields) {
    fields.Add("text", &TextAsset::text);
}

} // namespace KivoGames::Framework
