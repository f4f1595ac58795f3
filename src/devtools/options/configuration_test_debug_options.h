#pragma once

#include "engine/data/fields.h"

namespace Optimization_Test {

/// The switches of the game scene's configuration service.
class ConfigurationTestDebugOptions {
public:
    static void Describe(engine::Fields<ConfigurationTestDebugOptions>& fields);

    bool IsBlurEnabled() const;
    void SetIsBlurEnabled(bool isEnabled);
    bool IsZoomEnabled() const;
    void SetIsZoomEnabled(bool isEnabled);
};

} // namespace Optimization_Test
