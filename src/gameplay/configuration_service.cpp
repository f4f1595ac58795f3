/*
 * Binds each switch to a name in the engine's field list, neither of them marked as required.
 */
#include "gameplay/configuration_service.h"

namespace Configuration {

void ConfigurationService::Describe(engine::Fields<ConfigurationService>& fields) {
    fields.Add("isBlurEnabled", &ConfigurationService::isBlurEnabled);
    fields.Add("isToolZoomEnabled", &ConfigurationService::isToolZoomEnabled);
}

} // namespace Configuration
