/*
 * Connects the colour picker to the save: the stored colour is read at the start, shown before the
 * panel appears, and replaced on apply.
 */
#include "template/ui/popups/color_picker_popup.h"

#include "template/save/save_service.h"

namespace KivoGames::PopupSystem {
using SaveSystem::SaveService;

void ColorPickerPopup::Describe(engine::Fields<ColorPickerPopup>& fields) {
    fields.Base<BasePopup>();
    fields.Add("picker", &ColorPickerPopup::picker).Required();
    fields.Add("colorNameText", &ColorPickerPopup::colorNameText).Required();
}

// BasePopup::Initialize is not called, which is why a tap on the background does nothing here.
void ColorPickerPopup::Initialize() {
    picker->onCancelled.Add(this, [this] { Disappear(); });
    picker->onApplied.Add(this, &ColorPickerPopup::OnApplyTap);
    colorNameText->text = "Change Color";
    currentColor = SaveService::Instance()->Get<engine::Color>(currentColorSaveKey);
}

void ColorPickerPopup::OnApplyTap() {
    const engine::Color picked = picker->CurrentColor();
    // Listeners run before the save, so one that reads the save still finds the previous colour.
    OnColorApply(picked);
    SaveService::Instance()->Set(currentColorSaveKey, picked);
    Disappear();
}

} // namespace KivoGames::PopupSystem
