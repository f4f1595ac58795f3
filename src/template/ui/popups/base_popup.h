#pragma once

#include "engine/ui/button.h"
#include "template/ui/panels/base_panel.h"

namespace KivoGames::PopupSystem {

/// Marks the panels that the popup service looks after.
class IPopup : public virtual PanelSystem::IPanel {};

/// A panel that is made when needed and destroys itself once it has disappeared. Its background takes every touch
/// from the moment it is created until it begins to disappear.
class BasePopup : public PanelSystem::BasePanel, public IPopup {
public:
    static void Describe(engine::Fields<BasePopup>& fields);

protected:
    void OnCreate() override;
    /// Listens to the background button, if there is one.
    void Initialize() override;
    /// Closes the popup, unless it is still appearing.
    virtual void OnBackgroundTap();
    void PostDisappear() override { Object().Destroy(); }

    engine::Ref<engine::Button> backgroundButton;
};

// Popups that are all data.

class HiddenPopup final : public BasePopup {};
class PausePopup final : public BasePopup {};
class TransitionPopup final : public BasePopup {};

} // namespace KivoGames::PopupSystem
