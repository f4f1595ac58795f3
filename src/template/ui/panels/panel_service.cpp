/*
 * Names the templates for the data and registers panels without duplicates.
 */
#include "template/ui/panels/panel_service.h"

namespace KivoGames::PanelSystem {

void PanelService::Describe(engine::Fields<PanelService>& fields) {
    fields.Add("panelTemplates", &PanelService::panelTemplates);
}

void PanelService::Add(engine::Ref<IPanel> panel) {
    // A panel that is added again keeps its old place, so it does not become the one that Get
    // finds first.
    if (std::ranges::find(panels, panel) == panels.end()) {
        panels.push_back(panel);
    }
}

} // namespace KivoGames::PanelSystem
