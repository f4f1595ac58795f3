/*
 * Writes the hint's text to its label, and drops the text if there is no label.
 */
#include "gameplay/popups/popup_hint.h"

namespace LookCloser {

void PopupHint::Describe(engine::Fields<PopupHint>& fields) {
    fields.Base<BasePopup>();
    fields.Add("hintText", &PopupHint::hintText);
}

void PopupHint::SetHintQuestionText(std::string text) {
    if (hintText) {
        hintText->text = std::move(text);
    }
}

} // namespace LookCloser
