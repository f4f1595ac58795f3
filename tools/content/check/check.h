#pragma once

#include "content/check/findings.h"

namespace checking {

// These look at the content of the running application, whose types must all be registered. No object is ever made
// active, so none of the game's own code runs.

/// Every check below.
Findings CheckContent();

/// Every scene, template and asset can be read, and the build list names only scenes that exist.
void CheckDocuments(Findings& findings);
/// Every term stands in one table and in every language, in characters that the font has.
void CheckTerms(Findings& findings);
/// Every level has its texts, and every step of it can be won with a finger.
void CheckLevels(Findings& findings);

} // namespace checking
