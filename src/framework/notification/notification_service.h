#pragma once

#include "framework/config/kivo_framework_settings.h"

namespace KivoGames::Framework::Notification {

/// Chooses and logs the reminders for a player who leaves. It stops short of the operating system: none is ever
/// delivered. Dates are seconds since 1970.
class NotificationService {
public:
    static constexpr std::string_view TAG = "KivoGames.Framework.NotificationService";

    explicit NotificationService(std::shared_ptr<const KivoFrameworkSettings> record)
        : frameworkSettings(std::move(record)) {}

    void OnApplicationPause(bool pause) const;
    /// Takes the text that it picks out of `texts`.
    void ScheduleRandomNotification(std::vector<NotificationText>& texts, double fireDate) const;
    void DebugLog(std::string_view message) const { KivoLog::Log(TAG, message); }

    // Where the operating system would come in.

    void Initialize() {}
    void RegisterNotificationConsent() {}
    void ScheduleNotification(const std::string& /*title*/, const std::string& /*description*/, double /*fireDate*/) {}
    void ScheduleNotification(const std::string& /*description*/, double /*fireDate*/) {}
    void ClearAllNotifications() {}

private:
    std::shared_ptr<const KivoFrameworkSettings> frameworkSettings;
};

} // namespace KivoGames::Framework::Notification
