#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace LookCloser {

enum class HintButtonState { Loading, Free, Ad };
enum class SkipButtonState { Loading, Ad };

/// The hint and skip buttons. A state only picks the label that tells the price: both can be tapped in all of them.
class BottomMenuHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<BottomMenuHandler>& fields);

    /// Hides the buttons until GameStart.
    void Initialize();
    void GameStart();

    void UpdateHintButtonStatus();
    void UpdateSkipButtonStatus();
    void SetHintButtonState(HintButtonState state);
    void SetSkipButtonState(SkipButtonState state);
    void KivoFramework_OnRewardedAvailabilityChanged(bool status);

    void OnHintButtonTap() { OnHintClicked(); }
    void OnSkipButtonTap() { OnSkipClicked(); }

    /// Makes the hint button hop and flash until KillIndicateHintButton.
    void RemindHint();
    void KillIndicateHintButton();

    engine::Event<> OnSkipClicked;
    engine::Event<> OnHintClicked;

private:
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::SceneObject> hintButtonTransform;
    engine::Ref<engine::Image> hintButtonIcon;
    engine::Ref<engine::SceneObject> hintButtonLoadingLabel;
    engine::Ref<engine::SceneObject> hintButtonFreeLabel;
    engine::Ref<engine::SceneObject> hintButtonAdLabel;
    engine::Color hintIndicatorTargetColor{0.7830189f, 0.769304f, 0.4469117f, 1};
    engine::Ref<engine::SceneObject> skipButtonLoadingLabel;
    engine::Ref<engine::SceneObject> skipButtonAdLabel;

    engine::Sequence hintButtonIndicationAnimationSequence;
    engine::Color initialColor;
    engine::Vec2 initialPosition;
};

/// Brings in a button of the bottom row from nothing.
void PopIn(engine::SceneObject& button, float delay);

} // namespace LookCloser
