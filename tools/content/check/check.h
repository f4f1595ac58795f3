#pragma once

#include "content/check/findings.h"
#include "engine/text/localization.h"

namespace checking {

// These look at the content of the running application, whose types must all be registered. No object is ever made
// active, so none of the game's own code runs.

/// Every check below.
Findings CheckContent();

/// Every scene, template and asset can be read, and the build list names only scenes that exist.
void CheckDocuments(Findings& findings);
/// Every term stands in one table and in every language, in characters that the font has.
void CheckTerms(Findings& findings);
/// A text stands in every language of the game and in no other, in characters that the font has. `what` names it in
/// the findings.
void CheckTranslations(Findings& findings, const std::string& path, const std::string& what,
                       const engine::Localizer::Translations& texts);
/// Every level has its texts, and every step of it can be won with a finger.
void CheckLevels(Findings& findings);

} // namespace checking
