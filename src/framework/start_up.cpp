// The start-up sequence of KivoFrameworkHandler.

#include "engine/application.h"
#include "framework/ads/ad_service.h"
#include "framework/analytics/game_events_object_factory.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/config/kivo_remote_config.h"
#include "framework/gdpr/kivo_gdpr_service.h"
#include "framework/kivo_framework_handler.h"
#include "framework/loading/progress_event.h"
#include "framework/rating/rating_service.h"
#include "providers/analytics/analytics_services.h"
#include "providers/providers.h"

namespace KivoGames::Framework {

using namespace engine;
using providers::GameEvents;
using UI::Events::ProgressEvent;

namespace {

constexpr float CONFIGURATION_SHARE = 0.2f;
/// The loading screen stays this long over the game's first scene, which meanwhile sets itself up.
constexpr int SETTLING_FRAMES = 10;

void AddOrUpdatePlatform(GameEvents::Settings& service, Platform platform, const GameEventsKeys& keys) {
    auto entry = std::ranges::find(service.platforms, platform, &GameEvents::PlatformKeys::platform);
    if (entry == service.platforms.end()) {
        // The new entry goes to the end, where the failed search left the iterator. insert returns
        // an iterator to it, which replaces the old one because insertion may invalidate that.
        entry = service.platforms.insert(entry, {platform});
    }
    entry->gameKey = keys.GameKey.Value();
    entry->secretKey = keys.SecretKey.Value();
}

void RemovePlatform(GameEvents::Settings& service, Platform platform) {
    std::erase_if(service.platforms, [&](const GameEvents::PlatformKeys& entry) { return entry.platform == platform; });
}

} // namespace

// Splits the start-up into two strands. Flow leads through adverts and consent to gdprReady, and
// OnConfigFetched sets configReady; both then call GameReadyToStart, where they meet.
void KivoFrameworkHandler::OnStart() {
    // The lambda holds its own copies of the ad units and the consent flag, so Flow works with the
    // values of this moment, however late it runs.
    const auto flow = [this, adUnits = FrameworkSettings->AdUnitDetails,
                       asksConsent = FrameworkSettings->IsGDPREnabled] { Flow(adUnits, asksConsent); };
    RemoteService->Init(true, WhileAlive(this, flow), WhileAlive(this, [this] { OnConfigFetched(); }));
}

// The game events settings are filled before analytics is initialized, and analytics before the
// first Report, which goes through it.
void KivoFrameworkHandler::Flow(const Ads::AdUnitDetails& adUnits, bool asksConsent) {
    PrepareGameEvents();
    AnalyticsService->Init(true);
    Report("remotefetch", ProgressionStatus::Start);
    Report("adsinit", ProgressionStatus::Start);
    // With consent, the strand goes on in OnAdsInit when the advert service calls back. Without
    // it, no callback is passed and OnGPDRResult runs directly, so the game does not wait for
    // adverts.
    if (asksConsent) {
        AdsService->Init(adUnits, WhileAlive(this, [this] { OnAdsInit(); }));
    } else {
        AdsService->Init(adUnits, nullptr);
        OnGPDRResult();
    }
}

void KivoFrameworkHandler::PrepareGameEvents() const {
    const Ref<providers::GameEventsObject> object = GameEventsFactory->Create(settings.gameEventsTemplate);

    GameEvents::Settings& service = providers::Outside().gameEvents->settings;
    AddOrUpdatePlatform(service, Platform::IPhone, FrameworkSettings->GameEventsKeys);
    if (Device().platform == Platform::Android) {
        AddOrUpdatePlatform(service, Platform::Android, FrameworkSettings->GameEventsKeys);
    } else {
        // The settings may already hold an Android entry from before, so it is removed rather than
        // just not added.
        RemovePlatform(service, Platform::Android);
    }
    service.logsInfoInBuilds = false;
    service.logsInfoInEditor = false;

    // Comes last, so that whatever the object does on activation finds the keys and log flags in
    // place.
    object->Object().SetActive(true);
}

void KivoFrameworkHandler::OnAdsInit() {
    Report("adsinit", ProgressionStatus::Complete);
    Report("gdpr", ProgressionStatus::Start);
    GDPRService->Init(WhileAlive(this, [this] { OnGPDRResult(); }), AdsService->ShouldShowConsent());
}

// Ends the consent strand, whether called back by the consent service or directly by Flow.
// gdprReady must be set before GameReadyToStart, which would otherwise do nothing even with the
// configuration ready.
void KivoFrameworkHandler::OnGPDRResult() {
    Report("gdpr", ProgressionStatus::Complete);
    gdprReady = true;
    AdsService->SetConsent(true);
    AdsService->GameReadyToStart();
    GameReadyToStart();
}

void KivoFrameworkHandler::OnConfigFetched() {
    Report("remotefetch", ProgressionStatus::Complete);
    // The group is passed on only at a first login, and only if there is one. This happens before
    // GameReadyToStart below, so it precedes any scene load started from here.
    if (const std::string group = RemoteService->GetABKeyValue(); RemoteService->WasFirstLogin() && !group.empty()) {
        AnalyticsService->SetABDetails(group);
    }
    configReady = true;
    LogInfo("OnConfig Fetched!");
    // Sent before GameReadyToStart, which may start LoadScene and with it the progress of the load
    // itself.
    ProgressEvent::Invoke(CONFIGURATION_SHARE);
    GameReadyToStart();
    // The rating service copies its settings once, in this call, so it waits until the fetch has
    // reported back.
    RatingService->Initialize();
}

// Sets the same flag as OnConfigFetched, so either of them can complete that half of the condition
// in GameReadyToStart.
void KivoFrameworkHandler::OnTrackingResult() {
    configReady = true;
    GameReadyToStart();
    Report("tracking", ProgressionStatus::Complete);
}

// Can be called any number of times and in either order. If consent ends first, configReady is
// still false and nothing happens; the later configuration call then starts the load.
// isInitialized keeps further calls from loading the scene again.
void KivoFrameworkHandler::GameReadyToStart() {
    if (!isInitialized && configReady && gdprReady) {
        isInitialized = true;
        Start(LoadScene());
    }
}

Routine KivoFrameworkHandler::LoadScene() {
    Report("sceneload", ProgressionStatus::Start);
    const std::string name = FrameworkSettings->SceneToLoadOnReady;
    // A negative index means that the name is not in the build, so the game quits with a message
    // instead of starting a load.
    if (Loader->BuildIndexOf(name) < 0) {
        App().RequestQuit(fmt::format("SceneToLoadOnReady names \"{}\", but the game has no such scene", name));
        co_return;
    }
    // The additive mode keeps the loading screen's scene open beside the new one until the unload
    // at the end.
    const SceneOperation load = Loader->LoadAsync(name, LoadMode::Additive);
    // Listeners get the operation before the wait, so they can follow it while it runs.
    ProgressEvent::Invoke(load);
    co_await load;
    if (!load.Error().empty()) {
        App().RequestQuit(fmt::format("SceneToLoadOnReady \"{}\" cannot be loaded: {}", name, load.Error()));
        co_return;
    }

    co_await Frames(SETTLING_FRAMES);
    // Checks all open scenes, not just the one loaded above, since the game's first scene may open
    // others while it sets itself up.
    co_await Until([&] { return std::ranges::all_of(Loader->OpenScenes(), &Scene::IsLoaded); });
    Report("sceneload", ProgressionStatus::Complete);

    // Takes the first scene of the build list to be the loading scene, so the order of that list
    // matters here.
    const SceneOperation unload = Loader->UnloadAsync(Loader->BuildList().front());
    co_await unload;
}

// The step name ties a Start to its Complete, so both calls must spell it alike.
void KivoFrameworkHandler::Report(std::string step, ProgressionStatus status) const {
    AnalyticsService->TrackProgression({.progressionStatus = status, .progression01 = std::move(step)});
}

} // namespace KivoGames::Framework
