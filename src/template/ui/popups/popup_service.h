#pragma once

#include "template/ui/panels/panel_service.h"
#include "template/ui/popups/base_popup.h"

namespace KivoGames::PopupSystem {

/// Makes popups from its templates, on the canvas of its own object, and finds the live ones. Among popups of one
/// class, the newest is meant.
class PopupService final : public PanelSystem::CanvasService<PopupService> {
public:
    using Timing = PanelSystem::Timing;

    static void Describe(engine::Fields<PopupService>& fields);

    const std::vector<engine::Ref<BasePopup>>& PopupTemplates() const { return popupTemplates; }
    /// Oldest first.
    std::vector<engine::Ref<IPopup>> Popups() const { return Registry().GetAll<IPopup>(); }

    /// A copy of `original`, or of the first template that is a `T`, hidden until its Appear. Empty when there is
    /// neither, and when the copy of `original` is not a `T`, though the copy stays.
    template <class T>
    engine::Ref<T> Create(engine::Ref<engine::Canvas> target = {}, engine::Ref<IPopup> original = {}) {
        const engine::Ref<BasePopup> chosen = original ? original.Cast<BasePopup>() : FirstOf<T>(popupTemplates);
        if (!chosen) {
            engine::LogError("The popup template {} is missing from the popup service's list.", engine::TypeName<T>());
            return {};
        }
        return CopyOnto<T>(target, chosen);
    }

    /// Every call makes a new popup.
    template <class T>
    void Show(Timing delay = {}, Timing duration = {}) {
        if (const engine::Ref<T> popup = Create<T>()) {
            popup->Appear(delay, duration);
        }
    }

    template <class T>
    engine::Ref<T> Get() const {
        return Registry().Get<T>();
    }
    template <class T>
    void Hide(Timing delay = {}, Timing duration = {}) const {
        Registry().Hide<T>(delay, duration);
    }
    template <class T>
    bool IsVisible() const {
        return Registry().IsVisible<T>();
    }

    /// A popup that is still appearing does not count.
    bool IsAnyVisible() const { return Registry().IsAnyVisible<IPopup>(); }
    /// Visible or not.
    void HideAll(Timing delay = {}, Timing duration = {}) const;

private:
    static PanelSystem::PanelService& Registry() { return *PanelSystem::PanelService::Instance(); }

    std::vector<engine::Ref<BasePopup>> popupTemplates;
};

} // namespace KivoGames::PopupSystem
