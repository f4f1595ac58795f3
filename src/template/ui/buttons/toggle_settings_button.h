#pragma once

#include "template/ui/buttons/base_toggle_button.h"

namespace KivoGames {

/// Opens and closes a strip of further buttons. Left alone, the strip closes by itself.
class ToggleSettingsButton final : public BaseToggleButton {
public:
    static void Describe(engine::Fields<ToggleSettingsButton>& fields);

    void OpenSettings();
    void CloseSettings();

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void Animate(float iconTurn, engine::Vec2 stripSize);
    engine::Routine CRAutoClose();

    engine::Ref<engine::SceneObject> iconTransfrom;
    /// The strip.
    engine::Ref<engine::SceneObject> parentTransform;
    float animDuration = 0.3f;
    float autoCloseWaitTime = 5;
    engine::Vec2 minSize{128, 128};
    engine::Vec2 maxSize{128, 256};
    engine::RoutineHandle autoClose;
};

} // namespace KivoGames
