#pragma once

#include "engine/animation/animator.h"
#include "extras/hands/base_hand_tutorial.h"

namespace KivoGames::TutorialSystem {

/// Taps, and moves on to one of its positions before each further tap.
class TapHandTutorial final : public BaseHandTutorial {
public:
    void PlayHandAnimation(bool isFirst = true) override;

private:
    void SetDefaults() override;
};

/// Presses and trembles while a circle grows under the finger.
class TapAndHoldHandTutorial final : public BaseHandTutorial {
public:
    static void Describe(engine::Fields<TapAndHoldHandTutorial>& fields);

    void PlayHandAnimation(bool isFirst = true) override;

private:
    void SetDefaults() override;

    engine::Ref<engine::Image> circleImage;
};

/// Slides from where the panel stands to another point.
class SlideHandTutorial final : public BaseHandTutorial {
public:
    void PlayHandAnimation(bool isFirst = true) override;

    /// In the coordinates of the panel's own anchored position.
    engine::Vec2 To;
    /// Whether the hand presses before it slides.
    bool HasTapAnimation = false;

private:
    void SetDefaults() override;
};

/// Draws a figure eight. The motion is a looping clip, one second long, of the animator on it or below it.
class EightSlideHandTutorial final : public BaseHandTutorial {
public:
    engine::Ref<engine::Animator> Animator() const { return Object().GetInChildren<engine::Animator>(); }

    void PlayHandAnimation(bool isFirst = true) override;

private:
    void SetDefaults() override;
};

} // namespace KivoGames::TutorialSystem
