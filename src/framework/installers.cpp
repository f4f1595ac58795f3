/*
 * Tells the dependency container how to make the framework's services.
 * KivoFrameworkHandlerInstaller is the way in: it declares the popup close signal, binds the
 * handler's settings, runs the installers of the separate services and ends with the handler's
 * factory. A service with dependencies is bound as a recipe that resolves them when it is run, so
 * the advert service can be bound before the analytics that it takes.
 */
#include "framework/installers.h"

#include "engine/assets/asset_store.h"
#include "framework/ads/mediation_ad_service.h"
#include "framework/analytics/game_events_object_factory.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/config/kivo_remote_config.h"
#include "framework/gdpr/kivo_gdpr_service.h"
#include "framework/notification/notification_service.h"
#include "framework/popup/kivo_popup_installer.h"
#include "framework/rating/rating_service.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Installers {

using namespace engine;

namespace {

/// Binds `Service` to an `Implementation` whose constructor takes these other bindings.
template <class Service, class Implementation, class... Dependencies>
void BindAs(Container& container) {
    // The pack becomes one Resolve for each dependency, passed in the order listed, which must
    // match the constructor's parameters: the advert service gets the analytics first and the
    // remote config second. C++ does not fix the order in which the calls themselves run.
    container.Bind<Service>(
        [](Container& source) { return std::make_shared<Implementation>(source.Resolve<Dependencies>()...); });
}

template <class Service, class... Dependencies>
void Bind(Container& container) {
    BindAs<Service, Service, Dependencies...>(container);
}

} // namespace

void AdServiceInstaller(Container& container) {
    BindAs<Ads::AdService, Ads::Mediation::MediationAdService, Analytics::KivoAnalytics, Config::KivoRemoteConfig>(
        container);
}

void AnalyticsInstaller(Container& container) {
    container.Bind<Analytics::ConversionValueHandler>();
    Bind<Analytics::KivoAnalytics, Analytics::ConversionValueHandler>(container);
    container.Bind<Analytics::Installer::Factories::GameEventsObjectFactory>();
}

void AppTrackingInstaller(Container&) {}

void RemoteConfigInstaller(Container& container) {
    Bind<Config::KivoRemoteConfig, KivoFrameworkSettings>(container);
}

void NotificationInstaller(Container& container) {
    Bind<Notification::NotificationService, KivoFrameworkSettings>(container);
}

void RatingInstaller(Container& container) {
    Bind<Rating::RatingService, KivoFrameworkSettings>(container);
}

void SettingsInstaller(Container& container) {
    // A record that is bound already is kept, so a caller can supply its own beforehand.
    if (container.Has<KivoFrameworkSettings>()) {
        return;
    }
    const auto record = Assets().LoadResource<KivoFrameworkSettings>(KivoFrameworkSettings::RESOURCE_NAME);
    if (!record) {
        throw DataError(fmt::format("settings/{} is missing", KivoFrameworkSettings::RESOURCE_NAME));
    }
    // One shared object is bound, not a recipe. KivoRemoteConfig changes it in place, so whoever
    // keeps the pointer sees the fetched values.
    container.BindInstance(record);
}

void KivoFrameworkInstaller(Container& container) {
    // Runs first, so that a missing record throws before any of the services below is bound.
    SettingsInstaller(container);
    AdServiceInstaller(container);
    AnalyticsInstaller(container);
    AppTrackingInstaller(container);
    RemoteConfigInstaller(container);
    GDPR::Installers::GDPRInstaller(container);
    NotificationInstaller(container);
    RatingInstaller(container);
}

void KivoFrameworkHandlerInstaller::Describe(Fields<KivoFrameworkHandlerInstaller>& fields) {
    fields.Add("settings", &KivoFrameworkHandlerInstaller::settings).Required();
}

void KivoFrameworkHandlerInstaller::InstallBindings(Container& container) {
    // KivoGDPRService listens for this signal on the bus to learn that the consent popup has
    // closed.
    Popup::Installers::DeclareCloseSignal(container);
    // Binds a copy made now; a later change to the installer's own member does not reach it.
    container.BindInstance(std::make_shared<KivoFrameworkHandler::Settings>(settings));
    KivoFrameworkInstaller(container);
    container.BindInstance(std::make_shared<KivoFrameworkHandler::Factory>(container, settings.kivoFrameworkTemplate));
}

} // namespace KivoGames::Framework::Installers

namespace KivoGames::Framework::GDPR::Installers {

void GDPRInstaller(engine::Container& container) {
    // The Framework qualifier is needed because a bare Installers would mean the GDPR namespace
    // that this function is in. The Bind helper is local to this source file, which is why the
    // installer is defined here.
    Framework::Installers::Bind<KivoGDPRService, engine::SignalBus>(container);
}

} // namespace KivoGames::Framework::GDPR::Installers
