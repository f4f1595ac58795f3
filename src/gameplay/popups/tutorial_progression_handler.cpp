/*
 * Builds one dot per tutorial page from a template and lights the dots up to the current page, so
 * the row reads as progress made.
 */
#include "gameplay/popups/tutorial_progression_handler.h"

#include "engine/scene/templates.h"

namespace LookCloser {

using namespace engine;

void TutorialDot::Describe(Fields<TutorialDot>& fields) {
    fields.Add("greenDot", &TutorialDot::greenDot).Required();
}

void TutorialProgressionHandler::Describe(Fields<TutorialProgressionHandler>& fields) {
    fields.Add("tutorialDotTemplate", &TutorialProgressionHandler::tutorialDotTemplate).Required();
}

void TutorialProgressionHandler::Init(int stepCount) {
    tutorialDots.clear();
    for (int i = 0; i < stepCount; ++i) {
        tutorialDots.push_back(Instantiate(tutorialDotTemplate, &Object()));
    }
    UpdateStep(0);
}

void TutorialProgressionHandler::UpdateStep(int step) {
    for (int i = 0; i < std::ssize(tutorialDots); ++i) {
        // Steps count from zero and earlier dots stay lit: with four dots, step 1 lights dots 0
        // and 1 and darkens 2 and 3.
        if (i <= step) {
            tutorialDots[i]->Activate();
        } else {
            tutorialDots[i]->Deactivate();
        }
    }
}

} // namespace LookCloser
