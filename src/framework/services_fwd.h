#pragma once

// The framework's services by name, for headers that only hold them.

struct KivoFrameworkSettings;

namespace KivoGames::Framework {

namespace Ads {
class AdService;
}
namespace Analytics {
class KivoAnalytics;
namespace Installer::Factories {
class GameEventsObjectFactory;
}
} // namespace Analytics
namespace Config {
class KivoRemoteConfig;
}
namespace GDPR {
class KivoGDPRService;
}
namespace Notification {
class NotificationService;
}
namespace Popup {
class KivoPopupHandler;
}
namespace Rating {
class RatingService;
}

} // namespace KivoGames::Framework
