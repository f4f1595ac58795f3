#pragma once

#include "engine/core/device.h"
#include "engine/core/owner.h"
#include "providers/analytics/event_parameters.h"

#include <array>
#include <optional>

// The six services that are told what happens in the game. Unless it says otherwise, a call is for the main thread.

namespace providers {

class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;

    /// From any thread.
    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

/// The app events of a social network.
class SocialEvents {
public:
    virtual ~SocialEvents() = default;

    /// `onEnded` runs when the start has ended, well or not; `onHideApp` when the service covers or uncovers the game.
    virtual void StartService(engine::Callback onEnded, std::function<void(bool isGameShown)> onHideApp) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

/// Analytics made for games, which knows about sessions and progressions.
class GameEvents {
public:
    enum class Status { Start = 1, Complete = 2, Fail = 3 };

    struct PlatformKeys {
        engine::Platform platform;
        std::string gameKey;
        std::string secretKey;
    };

    /// Fill it before the start.
    struct Settings {
        std::vector<PlatformKeys> platforms;
        bool logsInfoInBuilds = true;
        bool logsInfoInEditor = true;
    };

    virtual ~GameEvents() = default;

    virtual void StartService() = 0;
    virtual void SetInBackground(bool isInBackground) = 0;
    virtual void SetSubmissionEnabled(bool isEnabled) = 0;
    virtual void AddProgression(Status status, const std::array<std::string, 3>& levels) = 0;

    Settings settings;
};

/// Finds out which campaign brought the player, and what that earned.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Suppress };

    struct Configuration {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        bool allowsLogSuppression = false;
        LogLevel logLevel = LogLevel::Info;
    };

    /// The source of the revenue that the advert service reports.
    static constexpr std::string_view MEDIATION_REVENUE = "mediation";

    virtual ~Attribution() = default;

    virtual void StartService(const Configuration& configuration) = 0;
    /// From any thread.
    virtual void TrackAdRevenue(std::string_view source, const std::string& payload) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual std::string DeviceId() const = 0;
};

/// A second opinion on attribution.
class SecondAttribution {
public:
    virtual ~SecondAttribution() = default;

    virtual void Connect(const std::string& apiKey) = 0;
    virtual void SetOptedIn(const std::string& apiKey, bool isOptedIn) = 0;
    virtual void SendEvent(const std::string& apiKey, const std::string& name) = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Off until it is switched on.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

} // namespace providers
