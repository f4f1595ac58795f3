#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "gameplay/level/tutorial_data.h"
#include "template/ui/popups/base_popup.h"

namespace LookCloser {

class TutorialProgressionHandler;

/// Slides through the pages of a tutorial. Its button stays away for a moment on each, so that none is tapped past.
class PopupTutorial final : public KivoGames::PopupSystem::BasePopup {
public:
    static void Describe(engine::Fields<PopupTutorial>& fields);

    void OnNextButtonTap();
    void UpdateUI(int indexChange);

    /// Set it before Appear.
    engine::AssetRef<TutorialData> activeTutorialData;

private:
    void PreAppear() override;

    int PageCount() const { return static_cast<int>(activeTutorialData->tutorialDataSteps.size()); }
    bool HasNextPage() const { return currentIndex + 1 < PageCount(); }
    float ContainerXAt(int index) const { return imageContainerOriginalX - imageSeparation * index; }
    void PlayCurrentPage();

    engine::Ref<engine::Label> buttonText;
    engine::Ref<engine::Label> detailsText;
    engine::Ref<TutorialProgressionHandler> tutorialDotHandler;
    engine::Ref<engine::SceneObject> imageContainer;
    float imageSeparation = 1000;
    engine::Ref<engine::SceneObject> buttonObject;
    /// Units a second.
    float slideSpeed = 2000;
    float nextButtonActivationDuration = 0.4f;

    int currentIndex = 0;
    std::vector<engine::Ref<TutorialElement>> tutorialElements;
    float imageContainerOriginalX = 0;
    engine::Sequence slideSequence;
};

} // namespace LookCloser
