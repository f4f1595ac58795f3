#include "content/check/check.h"

namespace checking {

Findings CheckContent() {
    Findings findings;
    // One function a subject. Those that read assets come after CheckDocuments, which reports the unreadable ones.
    for (const auto check : {CheckDocuments, CheckTerms, CheckLevels}) {
        check(findings);
    }
    return findings;
}

} // namespace checking
