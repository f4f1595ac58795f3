#include "devtools/debug_options.h"

#include "devtools/options/configuration_test_debug_options.h"
#include "devtools/options/finger_controller_debug_options.h"
#include "devtools/options/kivo_framework_debug_options.h"
#include "devtools/options/optimization_test_debug_options.h"
#include "devtools/options/optimization_test_handler.h"
#include "devtools/options/standard_setup_debug_options.h"
#include "devtools/options/test_debug_options.h"
#include "devtools/panel/debug_panel.h"
#include "framework/kivo_framework.h"

namespace devtools {
using namespace engine;
using namespace Optimization_Test;

void InstallDebugOptions() {
    StandardSetupDebugOptions::Initialize();
    TestDebugOptions::Initialize();
    FingerControllerDebugOptions::Initialize();
    OptimizationTestHandler::EnableForRun();

    const Ref<DebugPanel> panel = DebugPanel::Create();
    panel->Register(PerRun<StandardSetupDebugOptions>());
    panel->Register(KivoGames::Framework::KivoFramework::DebugOptions());
    panel->Register(PerRun<TestDebugOptions>());
    panel->Register(PerRun<FingerControllerDebugOptions>());
    panel->Register(PerRun<ConfigurationTestDebugOptions>());
    panel->Register(PerRun<OptimizationTestDebugOptions>());
}

} // namespace devtools
