#pragma once

#include "engine/ui/label.h"
#include "template/ui/popups/base_popup.h"

namespace LookCloser {

/// The settings. After a change of language, closing it reloads the game so that every text is made anew.
class PopupSettings final : public KivoGames::PopupSystem::BasePopup {
public:
    static void Describe(engine::Fields<PopupSettings>& fields);

    using BasePopup::Initialize;
    void Initialize(std::string headerText, std::string buttonText);
    void UpdateTexts(std::string headerText, std::string buttonText);

    void ShowBeginningTutorial();
    /// Goes on to the next language, and from the last to the first.
    void OnLanguageButtonTap();

private:
    void DisappearCompleted() override;

    engine::Ref<engine::Label> buttonLabel;
    engine::Ref<engine::Label> headerLabel;
    bool HasUserChangedLanguage = false;
};

} // namespace LookCloser
