#pragma once

#include "engine/scene/component.h"

namespace LookCloser {

/// Stands for one page of a tutorial, and is lit once that page is reached.
class TutorialDot final : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialDot>& fields);

    void Activate() { greenDot->SetActive(true); }
    void Deactivate() { greenDot->SetActive(false); }

private:
    engine::Ref<engine::SceneObject> greenDot;
};

/// The row of a tutorial's page dots.
class TutorialProgressionHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialProgressionHandler>& fields);

    void Init(int stepCount);
    void UpdateStep(int step);

private:
    engine::Ref<TutorialDot> tutorialDotTemplate;
    std::vector<engine::Ref<TutorialDot>> tutorialDots;
};

} // namespace LookCloser
