#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"

namespace LookCloser {

class TutorialElement;

/// One page of a tutorial: the template of its illustration and the key of its text.
struct TutorialDataStep {
    static void Describe(engine::Fields<TutorialDataStep>& fields);

    std::string Description() const;

    engine::Ref<TutorialElement> tutorialElement;
    std::string description;
};

/// The pages of one tutorial popup.
struct TutorialData final : engine::Asset {
    static void Describe(engine::Fields<TutorialData>& fields);

    std::vector<TutorialDataStep> tutorialDataSteps;
};

} // namespace LookCloser
