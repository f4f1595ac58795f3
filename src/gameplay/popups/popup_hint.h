#pragma once

#include "engine/ui/label.h"
#include "template/ui/popups/base_popup.h"

namespace LookCloser {

/// Shows one hint.
class PopupHint final : public KivoGames::PopupSystem::BasePopup {
public:
    static void Describe(engine::Fields<PopupHint>& fields);

    void SetHintQuestionText(std::string text);

private:
    /// May be absent.
    engine::Ref<engine::Label> hintText;
};

} // namespace LookCloser
