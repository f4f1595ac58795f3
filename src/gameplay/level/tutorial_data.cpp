/*
 * Binds the data names of a tutorial and its pages to their fields, and translates the text of a
 * page.
 */
#include "gameplay/level/tutorial_data.h"

#include "gameplay/level/level_terms.h"
#include "gameplay/popups/tutorial_element.h"

namespace LookCloser {

void TutorialDataStep::Describe(engine::Fields<TutorialDataStep>& fields) {
    fields.Add("tutorialElement", &TutorialDataStep::tutorialElement).Required();
    fields.Add("description", &TutorialDataStep::description);
}

// The stored description is only a key: "Zoom" is looked up as "Tutorial/Zoom", and shown as it
// stands if that has no translation.
std::string TutorialDataStep::Description() const {
    return LevelTerms::Translate(LevelTerms::TUTORIAL, description);
}

void TutorialData::Describe(engine::Fields<TutorialData>& fields) {
    fields.Add("tutorialDataSteps", &TutorialData::tutorialDataSteps);
}

} // namespace LookCloser
