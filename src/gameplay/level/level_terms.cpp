/*
 * Joins topic and key into one term, such as "Hint/" and "eggs" into "Hint/eggs", and looks that
 * up.
 */
#include "gameplay/level/level_terms.h"

#include "engine/text/localization.h"

namespace LookCloser::LevelTerms {

std::string Translate(std::string_view topic, const std::string& key) {
    const std::string translation = engine::Localization().Translate(std::string(topic) + key);
    return translation.empty() ? key : translation;
}

} // namespace LookCloser::LevelTerms
