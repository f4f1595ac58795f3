/*
 * When the game is paused, draws a random text for each of three coming dates and logs the choice;
 * a resume does nothing.
 */
#include "framework/notification/notification_service.h"

#include "engine/application.h"
#include "framework/date_time_text.h"

namespace KivoGames::Framework::Notification {

using namespace engine;

void NotificationService::OnApplicationPause(bool pause) const {
    constexpr double DAY = 86400;
    if (!pause) {
        return;
    }
    // A copy, because each draw erases its text: the settings record stays whole, and no entry is
    // drawn twice in one pause. With two texts, the third call finds the list empty and returns.
    std::vector<NotificationText> texts = frameworkSettings->NotificationTexts;
    for (const int days : {1, 3, 5}) {
        ScheduleRandomNotification(texts, Time().UnixSeconds() + days * DAY);
    }
}

void NotificationService::ScheduleRandomNotification(std::vector<NotificationText>& texts, double fireDate) const {
    if (texts.empty()) {
        return;
    }
    const int index = Random().Range(0, static_cast<int>(texts.size()));
    DebugLog(
        fmt::format("Scheduled a notification at {} date using the notification setting {}", UtcText(fireDate), index));
    texts.erase(std::ranges::find(texts, texts[static_cast<std::size_t>(index)]));
}

} // namespace KivoGames::Framework::Notification
