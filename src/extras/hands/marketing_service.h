#pragma once

#include "extras/hands/finger_controller.h"
#include "template/services/base_service.h"

namespace KivoGames::MarketingSystem {

/// Owns the finger overlay, which stands on its object or below it.
class MarketingService final : public BaseService<MarketingService> {
public:
    /// Finds the overlay now, before that has had the chance to hide itself.
    void Initialize() override { Finger(); }

    /// Empty when there is none.
    engine::Ref<FingerController> Finger() {
        if (!fingerController) {
            fingerController = Object().GetInChildren<FingerController>();
        }
        return fingerController;
    }

private:
    engine::Ref<FingerController> fingerController;
};

} // namespace KivoGames::MarketingSystem
