#pragma once

#include "engine/inject/container.h"
#include "framework/analytics/progression_data.h"
#include "framework/config/settings_records.h"
#include "framework/services_fwd.h"

namespace engine {
class SceneManager;
}

namespace KivoGames::Framework {

/// The one scene object that holds the framework's services for the whole run. It also runs the start-up: remote
/// configuration beside analytics, adverts and consent, and, once both strands are done, the game's first scene.
class KivoFrameworkHandler final : public engine::Component, public engine::IInjectable {
public:
    /// What the installer is given in scene data.
    struct Settings {
        static void Describe(engine::Fields<Settings>& fields);

        engine::Ref<KivoFrameworkHandler> kivoFrameworkTemplate;
        engine::Ref<engine::SceneObject> gameEventsTemplate;
    };

    using Factory = engine::TemplateFactory<KivoFrameworkHandler>;

    /// Builds a new one, with a warning, if the last is gone. Throws if the framework was never installed.
    static KivoFrameworkHandler& Instance();
    static bool HasInstance();

    void Inject(engine::Container& container) override;

    void ShowGDPRPopup() const;
    /// For a start-up that waits for a tracking prompt in place of remote configuration.
    void OnTrackingResult();

    std::shared_ptr<KivoFrameworkSettings> FrameworkSettings;
    std::shared_ptr<Ads::AdService> AdsService;
    std::shared_ptr<Analytics::KivoAnalytics> AnalyticsService;
    std::shared_ptr<Config::KivoRemoteConfig> RemoteService;
    std::shared_ptr<GDPR::KivoGDPRService> GDPRService;
    std::shared_ptr<Rating::RatingService> RatingService;
    std::shared_ptr<Notification::NotificationService> NotificationService;
    std::shared_ptr<Popup::KivoPopupHandler> PopupHandler;
    std::shared_ptr<Analytics::Installer::Factories::GameEventsObjectFactory> GameEventsFactory;
    /// The application's, which outlives every scene object.
    engine::SceneManager* Loader = nullptr;

private:
    int CreationOrder() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;

    void Flow(const Ads::AdUnitDetails& adUnits, bool asksConsent);
    void PrepareGameEvents() const;
    void OnAdsInit();
    void OnGPDRResult();
    void OnConfigFetched();
    void GameReadyToStart();
    engine::Routine LoadScene();
    void Report(std::string step, ProgressionStatus status) const;

    Settings settings;
    /// The game's first scene has been asked for.
    bool isInitialized = false;
    bool configReady = false;
    bool gdprReady = false;
};

} // namespace KivoGames::Framework
