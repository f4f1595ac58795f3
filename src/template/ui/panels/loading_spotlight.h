#pragma once

#include "engine/ui/image.h"
#include "template/ui/panels/base_panel.h"
#include "template/ui/panels/panel_extension.h"

namespace KivoGames::PanelSystem {

/// The panel that covers the screen while scenes load. Its shape and colour come from the template's settings.
class LoadingSpotlight final : public BasePanel {
public:
    static void Describe(engine::Fields<LoadingSpotlight>& fields);

private:
    void OnEnable() override;
    void PreAppear() override;
    void PreDisappear() override { Object().SetAsLastSibling(); }

    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> coloredLoadingImage;
};

/// Closes a hole in a background and plugs it with a coloured copy, then opens it again. Its timing is fixed: neither
/// its own settings nor those of a call change it.
class MaskFadePanelExtention final : public PanelExtension {
public:
    static void Describe(engine::Fields<MaskFadePanelExtention>& fields);

    MaskFadePanelExtention();

private:
    void ApplyStartState() override;
    engine::Tween PlayAppear(float delay, float duration) override;
    engine::Tween PlayDisappear(float delay, float duration) override;

    /// The shape of the hole.
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> coloredLoadingImage;
    engine::Ref<engine::Image> backgroundImage;
    bool isVisibleAtStart = false;
};

} // namespace KivoGames::PanelSystem
