#pragma once

#include "extras/hands/base_hand_tutorial.h"
#include "extras/pooling/pooled_panel_service.h"

namespace KivoGames::TutorialSystem {

/// Hands out hand tutorials. Whoever creates one keeps it, and tells it to appear and to disappear.
class TutorialService final : public PanelSystem::PooledPanelService<TutorialService, IHandTutorial, BaseHandTutorial> {
public:
    static constexpr std::string_view KIND = "hand tutorial";

    static void Describe(engine::Fields<TutorialService>& fields) {
        fields.Add("handTutorialTemplates", &TutorialService::templates);
    }

    const std::vector<engine::Ref<BaseHandTutorial>>& HandTutorialTemplates() const { return templates; }
    /// Those that rest in the pool too.
    std::vector<engine::Ref<IHandTutorial>> HandTutorials() const {
        return PanelSystem::PanelService::Instance()->GetAll<IHandTutorial>();
    }
};

} // namespace KivoGames::TutorialSystem
