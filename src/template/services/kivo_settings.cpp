/*
 * Ties each settings field to the string under which the engine knows it; renaming a member leaves
 * its string as it is.
 */
#include "template/services/kivo_settings.h"

namespace KivoGames {

void KivoSettings::Describe(engine::Fields<KivoSettings>& fields) {
    fields.Add("qualityLevel", &KivoSettings::qualityLevel);
    fields.Add("saveFormat", &KivoSettings::saveFormat);
    fields.Add("showTouches", &KivoSettings::showTouches);
    fields.Add("loadingSprite", &KivoSettings::loadingSprite);
    fields.Add("loadingColor", &KivoSettings::loadingColor);
    fields.Add("devModeButtonText", &KivoSettings::devModeButtonText);
}

} // namespace KivoGames
