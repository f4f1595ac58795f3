/*
 * Sets the animator's AnimationSpeed parameter to 1 when asked, and does nothing where no animator
 * is assigned.
 */
#include "gameplay/popups/tutorial_element.h"

namespace LookCloser {

void TutorialElement::Describe(engine::Fields<TutorialElement>& fields) {
    fields.Add("myAnimator", &TutorialElement::myAnimator);
}

void TutorialElement::PlayAnimation() {
    if (myAnimator) {
        myAnimator->SetFloat("AnimationSpeed", 1);
    }
}

} // namespace LookCloser
