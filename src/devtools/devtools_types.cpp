#include "devtools/devtools_types.h"

#include "devtools/options/optimization_test_handler.h"
#include "devtools/panel/debug_panel.h"
#include "devtools/test_scene/kivo_test_scene_installer.h"
#include "devtools/test_scene/popup_ads_test.h"
#include "devtools/test_scene/service_popups.h"

namespace devtools {

void RegisterDevToolsTypes(engine::TypeRegistry& types) {
    types.Add<DebugPanel, GuiSurface, OptionList, Optimization_Test::OptimizationTestHandler>();
    types.Add<KivoTestSceneInstaller, PopupTests, PopupAdsTest, PopupAnalytics, PopupGDPRTest, PopupMisc,
              PopupNotification, PopupRemote>();
}

} // namespace devtools
