#pragma once

#include "engine/assets/asset.h"
#include "framework/config/kivo_platform_specific.h"

// The small records that the framework's settings are built from.

namespace KivoGames::Framework {

namespace Ads {

/// The advert service's ids of the three advert formats. An empty id means that the game has no such adverts.
struct AdUnitDetails {
    static void Describe(engine::Fields<AdUnitDetails>& fields);

    Settings::KivoPlatformSpecificString BannerAdUnit;
    Settings::KivoPlatformSpecificString InterstitialAdUnit;
    Settings::KivoPlatformSpecificString RewardedVideoAdUnit;
};

} // namespace Ads

/// A conversion value and the attribution event that reports it.
struct ConversionDetails {
    static void Describe(engine::Fields<ConversionDetails>& fields);

    Settings::KivoPlatformSpecificInt ValueToSend;
    Settings::KivoPlatformSpecificString EventToken;
};

struct AttributionKeys {
    static void Describe(engine::Fields<AttributionKeys>& fields);

    Settings::KivoPlatformSpecificString AppToken;
    std::vector<ConversionDetails> ConversionList;
};

struct GameEventsKeys {
    static void Describe(engine::Fields<GameEventsKeys>& fields);

    Settings::KivoPlatformSpecificString GameKey;
    Settings::KivoPlatformSpecificString SecretKey;
};

/// A remote key with a value in text form.
struct ConfigDetails {
    static void Describe(engine::Fields<ConfigDetails>& fields);

    std::string Key;
    std::string Value;
};

/// A remote key with a value for each platform.
struct AdConfigDetails {
    static void Describe(engine::Fields<AdConfigDetails>& fields);

    std::string Key;
    Settings::KivoPlatformSpecificString Value;
};

enum class Emojis { FlyingMoneyEmoji, ThinkingFaceEmoji, CoolGuyEmoji, ConfettiEmoji, TimeEmoji };

constexpr auto EnumNames(Emojis) {
    return engine::Names("FlyingMoneyEmoji", "ThinkingFaceEmoji", "CoolGuyEmoji", "ConfettiEmoji", "TimeEmoji");
}

/// What one reminder says.
struct NotificationText {
    static void Describe(engine::Fields<NotificationText>& fields);
    bool operator==(const NotificationText&) const = default;

    std::string Title;
    std::string Description;
    Emojis Emoji = Emojis::FlyingMoneyEmoji;
};

/// Plain text that data can refer to.
struct TextAsset final : engine::Asset {
    static void Describe(engine::Fields<TextAsset>& fields);

    std::string text;
};

} // namespace KivoGames::Framework
