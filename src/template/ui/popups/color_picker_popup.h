#pragma once

#include "engine/ui/color_picker.h"
#include "engine/ui/label.h"
#include "template/ui/popups/base_popup.h"

namespace KivoGames::PopupSystem {

/// Lets the player pick a colour, starting from the one applied last. Only its own buttons close it.
class ColorPickerPopup final : public BasePopup {
public:
    static constexpr std::string_view currentColorSaveKey = "ColorPickerPopupCurrentColor";

    static void Describe(engine::Fields<ColorPickerPopup>& fields);

    void OnApplyTap();

    engine::Event<engine::Color> OnColorApply;

private:
    void Initialize() override;
    void PreAppear() override { picker->SetCurrentColor(currentColor); }

    engine::Ref<engine::ColorPicker> picker;
    engine::Ref<engine::Label> colorNameText;
    engine::Color currentColor;
};

} // namespace KivoGames::PopupSystem
