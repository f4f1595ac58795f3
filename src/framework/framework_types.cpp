/*
 * Hands the framework's assets, components and installers to the engine's type registry in a
 * single call. Most go in through Add, which is given just the types; the loading screen's handler
 * goes in through AddAs with a name of its own.
 */
#include "framework/framework_types.h"

#include "framework/ads/exponential_backoff.h"
#include "framework/ads/kivo_framework_ad_unit_setter.h"
#include "framework/ads/test_ad_units.h"
#include "framework/analytics/sdk_wrappers.h"
#include "framework/config/kivo_framework_settings.h"
#include "framework/gdpr/popup_gdpr.h"
#include "framework/installers.h"
#include "framework/kivo_framework_injector.h"
#include "framework/loading/loading_widgets.h"
#include "framework/popup/custom_link_handler.h"
#include "framework/popup/kivo_popup_installer.h"
#include "framework/rating/custom_android_rating_window.h"

namespace KivoGames::Framework {

// The types are template arguments, so their headers have to be included above. A new component
// needs its place in one of these lists as well.
void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.Add<KivoFrameworkSettings, TextAsset, Ads::TestAdUnits, Analytics::SecondAttributionSettings>();
    types.Add<KivoFrameworkHandler, KivoFrameworkInjector, KivoFrameworkInjectorInstaller,
              Installers::KivoFrameworkHandlerInstaller, Popup::Installers::KivoPopupHandlerInstaller>();
    types.Add<Ads::ExponentialBackoff, Ads::KivoFrameworkAdUnitSetter, Rating::CustomAndroidRatingWindow>();
    // PopupGDPR is declared in the global namespace, so it needs no qualifier here.
    types.Add<PopupGDPR, CustomUIToggle, GDPR::CustomLinkHandler, UI::ProgressBar, UI::LoadingTextAnimation>();
    // The game has a UIHandler of its own.
    types.AddAs<UI::UIHandler>("LoadingUIHandler");
}

} // namespace KivoGames::Framework
