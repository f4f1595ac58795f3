#pragma once

#include "engine/animation/animator.h"

namespace LookCloser {

/// The illustration of one tutorial page. Its animation waits at speed zero until the page is in view.
class TutorialElement final : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialElement>& fields);

    void PlayAnimation();

private:
    /// Empty on a page that stands still.
    engine::Ref<engine::Animator> myAnimator;
};

} // namespace LookCloser
