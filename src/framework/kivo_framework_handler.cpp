/*
 * Keeps the run's one KivoFrameworkHandler and fills it with services from the container.
 * Injection comes first and also stores the factory; OnCreate then claims the single place, or
 * destroys the newcomer if the place is taken, and connects the KivoFramework facade. If the
 * handler is gone later, Instance builds another with the stored factory.
 */
#include "framework/kivo_framework_handler.h"

#include "engine/application.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scene_manager.h"
#include "framework/ads/ad_service.h"
#include "framework/analytics/game_events_object_factory.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/config/kivo_remote_config.h"
#include "framework/gdpr/kivo_gdpr_service.h"
#include "framework/gdpr/popup_gdpr.h"
#include "framework/kivo_framework.h"
#include "framework/notification/notification_service.h"
#include "framework/popup/kivo_popup_handler.h"
#include "framework/rating/rating_service.h"

namespace KivoGames::Framework {

using namespace engine;

namespace {

// The reference turns empty when the handler is destroyed, while the shared pointer keeps the
// factory alive. Rebuilding in Instance rests on that difference.
struct SingleHandler {
    Ref<KivoFrameworkHandler> instance;
    std::shared_ptr<KivoFrameworkHandler::Factory> factory;
};

} // namespace

void KivoFrameworkHandler::Settings::Describe(Fields<Settings>& fields) {
    fields.Add("kivoFrameworkTemplate", &Settings::kivoFrameworkTemplate).Required();
    fields.Add("gameEventsTemplate", &Settings::gameEventsTemplate).Required();
}

KivoFrameworkHandler& KivoFrameworkHandler::Instance() {
    SingleHandler& single = PerRun<SingleHandler>();
    if (!single.instance) {
        // The factory is set in Inject alone, so its absence means that no handler has been
        // injected in this run.
        if (!single.factory) {
            throw std::logic_error("the framework is used before a loading scene or an injector has installed it");
        }
        LogWarning("Instance of KivoFramework can not be found. Creating Temp for Testing Purpuses.");
        single.instance = single.factory->Create();
    }
    return *single.instance;
}

bool KivoFrameworkHandler::HasInstance() {
    return static_cast<bool>(PerRun<SingleHandler>().instance);
}

void KivoFrameworkHandler::Inject(Container& container) {
    // Happens even for a handler that OnCreate then turns away, so a later rebuild uses the
    // factory injected last.
    PerRun<SingleHandler>().factory = container.Resolve<Factory>();
    settings = *container.Resolve<Settings>();
    FrameworkSettings = container.Resolve<KivoFrameworkSettings>();
    AdsService = container.Resolve<Ads::AdService>();
    AnalyticsService = container.Resolve<Analytics::KivoAnalytics>();
    RemoteService = container.Resolve<Config::KivoRemoteConfig>();
    GDPRService = container.Resolve<GDPR::KivoGDPRService>();
    RatingService = container.Resolve<Rating::RatingService>();
    NotificationService = container.Resolve<Notification::NotificationService>();
    PopupHandler = container.Resolve<Popup::KivoPopupHandler>();
    GameEventsFactory = container.Resolve<Analytics::Installer::Factories::GameEventsObjectFactory>();
    Loader = &Scenes();
}

void KivoFrameworkHandler::ShowGDPRPopup() const {
    PopupHandler->Show<PopupGDPR>(0);
}

int KivoFrameworkHandler::CreationOrder() const {
    // After its injection, and before anything that could ask for the instance.
    return SceneContext::CREATION_ORDER + 1;
}

void KivoFrameworkHandler::OnCreate() {
    // Instance() would not do for this test, as it builds a handler when it finds none. The return
    // below matters too: without it the newcomer would take the place of the handler in use.
    if (HasInstance()) {
        LogWarning("Another instance of {} is already exist! Destroying self...", FullTypeName(typeid(*this)));
        DestroyNow();
        return;
    }
    // Must come before Init, which asks Instance() for the handler and, with the place still
    // empty, would set off the building of another.
    PerRun<SingleHandler>().instance = this;
    Object().KeepAcrossScenes();
    KivoLog::SetLogLevel(FrameworkSettings->LogLevel);
    KivoFramework::Init();
}

void KivoFrameworkHandler::OnApplicationPause(bool isPaused) {
    // The checks let a pause reach a handler whose services have not been filled in.
    if (NotificationService) {
        NotificationService->OnApplicationPause(isPaused);
    }
    if (AnalyticsService) {
        AnalyticsService->OnApplicationPause(isPaused);
    }
}

} // namespace KivoGames::Framework
