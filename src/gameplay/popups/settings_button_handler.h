#pragma once

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace LookCloser {
class PopupSettings;
}

namespace KivoGames::StandardUiComponents {

/// Opens the settings popup and gives it its texts.
class SettingsButtonHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<SettingsButtonHandler>& fields);

    void OnSettingsButtonClick();
    /// Translates the texts of the open popup again. Bind it to the change of language.
    void OnLocalize();

private:
    engine::LocalizedString localizedPopupHeaderText;
    engine::LocalizedString localizedPopupButtonText;
    engine::Ref<LookCloser::PopupSettings> popupSettings;
};

} // namespace KivoGames::StandardUiComponents
