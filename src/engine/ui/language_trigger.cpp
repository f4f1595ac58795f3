/*
 * Raises an event when the current language differs from the last one seen, which is compared at
 * each language change and on enabling.
 */
#include "engine/ui/language_trigger.h"

#include "engine/text/localization.h"

namespace engine {

void LanguageTrigger::Describe(Fields<LanguageTrigger>& fields) {
    fields.Add("onLanguageChanged", &LanguageTrigger::onLanguageChanged);
}

void LanguageTrigger::OnCreate() {
    language = Localization().CurrentLanguage();
    Localization().OnLanguageChanged.Add(this, &LanguageTrigger::RaiseIfChanged);
}

void LanguageTrigger::RaiseIfChanged() {
    // While inactive it keeps the old language, so enabling finds the difference; a change there
    // and back raises nothing.
    if (IsActiveAndEnabled() && language != Localization().CurrentLanguage()) {
        language = Localization().CurrentLanguage();
        onLanguageChanged();
    }
}

} // namespace engine
