/*
 * Lays the tutorial's pages side by side in one container and moves that container to show them
 * one at a time. PreAppear builds the pages and shows the first through UpdateUI(0), and each tap
 * then calls UpdateUI(1) until the last page, where it closes the popup. One sequence drives the
 * slide, the page's animation and the return of the button.
 */
#include "gameplay/popups/popup_tutorial.h"

#include "engine/scene/templates.h"
#include "engine/tween/motions.h"
#include "gameplay/level/level_terms.h"
#include "gameplay/popups/tutorial_element.h"
#include "gameplay/popups/tutorial_progression_handler.h"

namespace LookCloser {

using namespace engine;

void PopupTutorial::Describe(Fields<PopupTutorial>& fields) {
    fields.Base<BasePopup>();
    fields.Add("buttonText", &PopupTutorial::buttonText).Required();
    fields.Add("detailsText", &PopupTutorial::detailsText).Required();
    fields.Add("tutorialDotHandler", &PopupTutorial::tutorialDotHandler).Required();
    fields.Add("imageContainer", &PopupTutorial::imageContainer).Required();
    fields.Add("imageSeparation", &PopupTutorial::imageSeparation);
    fields.Add("buttonObject", &PopupTutorial::buttonObject).Required();
    fields.Add("slideSpeed", &PopupTutorial::slideSpeed);
    fields.Add("nextButtonActivationDuration", &PopupTutorial::nextButtonActivationDuration);
    fields.Action("OnNextButtonTap", &PopupTutorial::OnNextButtonTap);
}

void PopupTutorial::PreAppear() {
    BasePopup::PreAppear();
    tutorialDotHandler->Init(PageCount());

    tutorialElements.clear();
    for (const TutorialDataStep& step : activeTutorialData->tutorialDataSteps) {
        // The count before the page is added equals its index: at a separation of 1000, the third
        // page is shifted by 2000.
        const Vec2 shift(imageSeparation * tutorialElements.size(), 0);
        SceneObject& page = tutorialElements.emplace_back(Instantiate(step.tutorialElement, imageContainer))->Object();
        page.SetAnchoredPosition(page.AnchoredPosition() + shift);
    }
    // ContainerXAt counts from this position, so it must be read before the first slide.
    imageContainerOriginalX = imageContainer->AnchoredPosition().x;
    buttonObject->SetActive(false);
    UpdateUI(0);
}

void PopupTutorial::OnNextButtonTap() {
    if (HasNextPage()) {
        UpdateUI(1);
    } else {
        Disappear();
    }
}

void PopupTutorial::UpdateUI(int indexChange) {
    // The running sequence is ended first, so its callbacks cannot show the button in the middle
    // of a new slide.
    slideSequence.Kill(Finish::Yes);
    const int previousIndex = currentIndex;
    currentIndex += indexChange;
    tutorialDotHandler->UpdateStep(currentIndex);

    if (currentIndex == 0) {
        PlayCurrentPage();
    }
    // UpdateUI(0) on a later page skips this block and only refreshes the dots and texts.
    if (currentIndex == 0 || indexChange != 0) {
        slideSequence = Sequence(this);
        if (indexChange != 0) {
            buttonObject->SetActive(false);
            imageContainer->SetAnchoredPosition({ContainerXAt(previousIndex), imageContainer->AnchoredPosition().y});
            // With the default values a slide takes 1000 / 2000 = 0.5 seconds, and the button
            // returns 0.4 seconds after it.
            const float seconds = std::abs(imageSeparation * indexChange / slideSpeed);
            slideSequence.Append(MoveAnchoredX(imageContainer, ContainerXAt(currentIndex), seconds)).Call([this] {
                PlayCurrentPage();
            });
        }
        slideSequence.Pause(nextButtonActivationDuration).Call([this] { buttonObject->SetActive(true); });
    }

    buttonText->text = LevelTerms::Translate("Common/", HasNextPage() ? "Next" : "Start");
    // The index must name an existing step: at() throws for a tutorial without any.
    detailsText->text = activeTutorialData->tutorialDataSteps.at(currentIndex).Description();
}

void PopupTutorial::PlayCurrentPage() {
    if (currentIndex < std::ssize(tutorialElements)) {
        tutorialElements[currentIndex]->PlayAnimation();
    }
}

} // namespace LookCloser
