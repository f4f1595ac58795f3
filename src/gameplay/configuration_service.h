#pragma once

#include "template/services/base_service.h"

namespace Configuration {

/// Two switches of the game scene. A change reaches the next background or lens, not one already on screen.
class ConfigurationService final : public KivoGames::BaseService<ConfigurationService> {
public:
    static void Describe(engine::Fields<ConfigurationService>& fields);

    /// The background has its blurred material.
    bool isBlurEnabled = false;
    /// The pictures can be zoomed while there is a lens.
    bool isToolZoomEnabled = false;
};

} // namespace Configuration
