#pragma once

#include "template/services/base_service.h"
#include "template/services/kivo_settings.h"

namespace KivoGames::ApplicationSystem {

/// Sets the engine up for play: frame rate, quality, room for tweens, the screen kept awake and the log off.
class AppService final : public BaseService<AppService> {
public:
    void Initialize() override;

    static AppQualitySettings QualityLevel() { return Kivo::Settings().qualityLevel; }
    static void SetFrameRate();
    static void SetQuality();
    /// Lets go of the assets that nobody holds. All other memory is freed as soon as it is unused.
    static void CollectGarbage();
};

} // namespace KivoGames::ApplicationSystem
