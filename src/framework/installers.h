#pragma once

#include "engine/inject/scene_context.h"
#include "framework/kivo_framework_handler.h"

namespace KivoGames::Framework::GDPR::Installers {

/// Binds the consent service, as one instance for the run.
void GDPRInstaller(engine::Container& container);

} // namespace KivoGames::Framework::GDPR::Installers

namespace KivoGames::Framework::Installers {

// Each of these binds one service, as one instance for the run.

void AdServiceInstaller(engine::Container& container);
void AnalyticsInstaller(engine::Container& container);
/// Binds nothing: the game shows no tracking prompt.
void AppTrackingInstaller(engine::Container& container);
void RemoteConfigInstaller(engine::Container& container);
void NotificationInstaller(engine::Container& container);
void RatingInstaller(engine::Container& container);

/// Binds the shipped settings record, unless one is bound.
void SettingsInstaller(engine::Container& container);
/// The settings record and all of the services.
void KivoFrameworkInstaller(engine::Container& container);

/// Installs the framework and the factory of its scene object into a scene's container.
class KivoFrameworkHandlerInstaller final : public engine::Installer {
public:
    static void Describe(engine::Fields<KivoFrameworkHandlerInstaller>& fields);

    void InstallBindings(engine::Container& container) override;

private:
    KivoFrameworkHandler::Settings settings;
};

} // namespace KivoGames::Framework::Installers
