/*
 * Shows the settings texts, restarts the beginning tutorial on request and steps through the
 * languages. A language tap takes effect in the localizer at once, but the scene is reloaded only
 * when the popup has finished disappearing, so several taps cost one reload.
 */
#include "gameplay/popups/popup_settings.h"

#include "gameplay/flow/flow_manager.h"
#include "template/extensions/sequence_extensions.h"
#include "template/services/scene_service.h"

namespace LookCloser {

using namespace engine;

void PopupSettings::Describe(Fields<PopupSettings>& fields) {
    fields.Base<BasePopup>();
    fields.Add("buttonLabel", &PopupSettings::buttonLabel).Required();
    fields.Add("headerLabel", &PopupSettings::headerLabel).Required();
    fields.Action("ShowBeginningTutorial", &PopupSettings::ShowBeginningTutorial);
    fields.Action("OnLanguageButtonTap", &PopupSettings::OnLanguageButtonTap);
}

void PopupSettings::Initialize(std::string headerText, std::string buttonText) {
    UpdateTexts(std::move(headerText), std::move(buttonText));
}

void PopupSettings::UpdateTexts(std::string headerText, std::string buttonText) {
    headerLabel->text = std::move(headerText);
    buttonLabel->text = std::move(buttonText);
}

void PopupSettings::ShowBeginningTutorial() {
    FlowManager::Instance()->ShowBeginningTutorial();
}

void PopupSettings::OnLanguageButtonTap() {
    // The flag is not lowered again, so going round all the languages back to the first still
    // reloads the scene.
    HasUserChangedLanguage = true;
    Localizer& localizer = Localization();
    const std::string next =
        KivoGames::SequenceExtensions::GetNext(localizer.Languages(), localizer.CurrentLanguage(), true);
    // A name that the localizer does not know falls back to English.
    localizer.SetCurrentLanguage(localizer.HasLanguage(next) ? next : "English");
}

void PopupSettings::DisappearCompleted() {
    BasePopup::DisappearCompleted();
    if (HasUserChangedLanguage) {
        KivoGames::SceneService::Instance()->LoadGameSceneWithoutAds();
    }
}

} // namespace LookCloser
