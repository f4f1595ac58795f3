/*
 * Sets up a scene for testing popups. InstallBindings fills the container with the framework's
 * services and the TestController, and OnStart resolves that controller, which shows PopupTests.
 * The bindings must therefore be installed before OnStart runs.
 */
#include "devtools/test_scene/kivo_test_scene_installer.h"

#include "devtools/test_scene/popup_tests.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/config/kivo_remote_config.h"
#include "framework/installers.h"
#include "framework/notification/notification_service.h"
#include "framework/rating/rating_service.h"

using namespace engine;
using namespace KivoGames::Framework;

namespace {

void BindServicesOf(const KivoFrameworkHandler& framework, Container& container) {
    container.BindInstance(framework.FrameworkSettings);
    container.BindInstance(framework.RemoteService);
    container.BindInstance(framework.RatingService);
    container.BindInstance(framework.AnalyticsService);
    container.BindInstance(framework.NotificationService);
}

template <class Service>
void InstallUnlessBound(Container& container, void (&install)(Container&)) {
    // An existing binding is kept and the installer is not called, so the service is not bound a
    // second time.
    if (!container.Has<Service>()) {
        install(container);
    }
}

void BindMissingServices(Container& container) {
    Installers::SettingsInstaller(container);
    InstallUnlessBound<Config::KivoRemoteConfig>(container, Installers::RemoteConfigInstaller);
    InstallUnlessBound<Rating::RatingService>(container, Installers::RatingInstaller);
    InstallUnlessBound<Analytics::KivoAnalytics>(container, Installers::AnalyticsInstaller);
    InstallUnlessBound<Notification::NotificationService>(container, Installers::NotificationInstaller);
}

} // namespace

// KivoPopupHandler must be resolvable by the time a controller is made.
TestController::TestController(Container& container) : popupHandler(container.Resolve<Popup::KivoPopupHandler>()) {}

void TestController::Initialize() const {
    popupHandler->Show<PopupTests>(0);
}

void KivoTestSceneInstaller::InstallBindings(Container& container) {
    if (!container.Has<SignalBus>()) {
        container.Bind<SignalBus>();
    }
    // A live handler lends its existing services, so the scene works on the same ones as the
    // framework. Without one the installers make up the set; only the settings are installed
    // unchecked.
    if (KivoFrameworkHandler::HasInstance()) {
        BindServicesOf(KivoFrameworkHandler::Instance(), container);
    } else {
        BindMissingServices(container);
    }
    container.Bind<TestController>();
}

void KivoTestSceneInstaller::OnStart() {
    Get<SceneContext>()->GetContainer().Resolve<TestController>()->Initialize();
}
