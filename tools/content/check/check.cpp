#include "content/check/check.h"

namespace checking {

Findings CheckContent() {
    Findings findings;
    for (const auto check : {CheckDocuments, CheckTerms}) {
        check(findings);
    }
    return findings;
}

} // namespace checking
