#include "devtools/options/configuration_test_debug_options.h"

#include "devtools/options/service_lookup.h"
#include "devtools/panel/debug_option.h"
#include "gameplay/configuration_service.h"

namespace Optimization_Test {
using namespace devtools;
using Configuration::ConfigurationService;

void ConfigurationTestDebugOptions::Describe(engine::Fields<ConfigurationTestDebugOptions>& fields) {
    using Self = ConfigurationTestDebugOptions;
    fields.Property("IsBlurEnabled", &Self::IsBlurEnabled, &Self::SetIsBlurEnabled)
        .Mark(ShownAs("Configuration", "Blur Effect"));
    fields.Property("IsZoomEnabled", &Self::IsZoomEnabled, &Self::SetIsZoomEnabled)
        .Mark(ShownAs("Configuration", "Tool Zoom"));
}

bool ConfigurationTestDebugOptions::IsBlurEnabled() const {
    const auto configuration = FindService<ConfigurationService>();
    return configuration && configuration->isBlurEnabled;
}

void ConfigurationTestDebugOptions::SetIsBlurEnabled(bool isEnabled) {
    if (const auto configuration = NeededService<ConfigurationService>()) {
        configuration->isBlurEnabled = isEnabled;
    }
}

bool ConfigurationTestDebugOptions::IsZoomEnabled() const {
    const auto configuration = FindService<ConfigurationService>();
    return configuration && configuration->isToolZoomEnabled;
}

void ConfigurationTestDebugOptions::SetIsZoomEnabled(bool isEnabled) {
    if (const auto configuration = NeededService<ConfigurationService>()) {
        configuration->isToolZoomEnabled = isEnabled;
    }
}

} // namespace Optimization_Test
