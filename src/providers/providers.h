#pragma once

#include <memory>

namespace providers {

class AdNetwork;
class Attribution;
class Browser;
class CloudAnalytics;
class CrashReporter;
class GameEvents;
class Haptics;
class RatingPrompt;
class RemoteValues;
class SecondAttribution;
class SocialEvents;

/// The services outside the game. A publisher puts a real one behind any of them.
struct Providers {
    std::shared_ptr<AdNetwork> adverts;
    std::shared_ptr<RemoteValues> remoteValues;
    std::shared_ptr<CloudAnalytics> cloudAnalytics;
    std::shared_ptr<SocialEvents> socialEvents;
    std::shared_ptr<GameEvents> gameEvents;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<SecondAttribution> secondAttribution;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<RatingPrompt> ratingPrompt;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Haptics> haptics;
};

/// Makes these the services of this run. Call it before the first scene is loaded.
void Install(Providers services);

/// The installed services, from any thread. Throws when there are none.
const Providers& Outside();

} // namespace providers
