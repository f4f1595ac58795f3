/*
 * Drives the hint and skip buttons: hidden at first, popped in when the game starts, and labelled
 * by what a tap would cost. The hint label depends on the stored hints first and on rewarded video
 * second, the skip label on rewarded video alone; both are worked out again when video
 * availability changes. A looping reminder animates the hint button, and stopping it puts back the
 * colour and position that Initialize saved, so Initialize has to run before any reminder.
 */
#include "gameplay/screen/bottom_menu_handler.h"

#include "engine/tween/motions.h"
#include "framework/kivo_framework.h"
#include "template/save/data_service.h"

namespace LookCloser {

using namespace engine;
using KivoGames::Framework::KivoFramework;

// The scale is zeroed at once, so the button stays invisible through the delay and then grows for
// 0.4 seconds with a slight overshoot. The button itself is the tween's id, by which it can be
// killed.
void PopIn(SceneObject& button, float delay) {
    button.SetActive(true);
    button.SetLocalScale(0);
    Scale(&button, 1.0f, 0.4f).Eased(Ease::OutBack).Delay(delay).Id(&button);
}

void BottomMenuHandler::Describe(Fields<BottomMenuHandler>& fields) {
    fields.Add("hintButton", &BottomMenuHandler::hintButton).Required();
    fields.Add("skipButton", &BottomMenuHandler::skipButton).Required();
    fields.Add("hintButtonTransform", &BottomMenuHandler::hintButtonTransform).Required();
    fields.Add("hintButtonIcon", &BottomMenuHandler::hintButtonIcon).Required();
    fields.Add("hintButtonLoadingLabel", &BottomMenuHandler::hintButtonLoadingLabel).Required();
    fields.Add("hintButtonFreeLabel", &BottomMenuHandler::hintButtonFreeLabel).Required();
    fields.Add("hintButtonAdLabel", &BottomMenuHandler::hintButtonAdLabel).Required();
    fields.Add("hintIndicatorTargetColor", &BottomMenuHandler::hintIndicatorTargetColor);
    fields.Add("skipButtonLoadingLabel", &BottomMenuHandler::skipButtonLoadingLabel).Required();
    fields.Add("skipButtonAdLabel", &BottomMenuHandler::skipButtonAdLabel).Required();
    fields.Action("OnHintButtonTap", &BottomMenuHandler::OnHintButtonTap);
    fields.Action("OnSkipButtonTap", &BottomMenuHandler::OnSkipButtonTap);
}

void BottomMenuHandler::Initialize() {
    hintButton->Object().SetActive(false);
    skipButton->Object().SetActive(false);
    // Taken before any reminder runs, since a tint or hop in progress would be saved as the
    // resting look.
    initialColor = hintButtonIcon->color;
    initialPosition = hintButtonTransform->AnchoredPosition();
    UpdateHintButtonStatus();
    UpdateSkipButtonStatus();
    KivoFramework::OnRewardedAvailabilityChanged().Add(this,
                                                       &BottomMenuHandler::KivoFramework_OnRewardedAvailabilityChanged);
}

void BottomMenuHandler::GameStart() {
    PopIn(hintButton->Object(), 0.2f);
    PopIn(skipButton->Object(), 0.3f);
}

void BottomMenuHandler::UpdateHintButtonStatus() {
    // A hint in stock wins even when a video is ready; with none left, the label is Ad or Loading.
    if (KivoGames::DataSystem::DataService::Instance()->questionHints > 0) {
        SetHintButtonState(HintButtonState::Free);
    } else {
        SetHintButtonState(KivoFramework::HasRewardedVideo() ? HintButtonState::Ad : HintButtonState::Loading);
    }
}

void BottomMenuHandler::UpdateSkipButtonStatus() {
    SetSkipButtonState(KivoFramework::HasRewardedVideo() ? SkipButtonState::Ad : SkipButtonState::Loading);
}

void BottomMenuHandler::SetHintButtonState(HintButtonState state) {
    hintButtonLoadingLabel->SetActive(state == HintButtonState::Loading);
    hintButtonFreeLabel->SetActive(state == HintButtonState::Free);
    hintButtonAdLabel->SetActive(state == HintButtonState::Ad);
}

void BottomMenuHandler::SetSkipButtonState(SkipButtonState state) {
    skipButtonLoadingLabel->SetActive(state == SkipButtonState::Loading);
    skipButtonAdLabel->SetActive(state == SkipButtonState::Ad);
}

void BottomMenuHandler::KivoFramework_OnRewardedAvailabilityChanged(bool /*status*/) {
    UpdateHintButtonStatus();
    UpdateSkipButtonStatus();
}

void BottomMenuHandler::RemindHint() {
    // Ends and resets a running reminder, so that hops don't stack and the place read next is the
    // resting one.
    KillIndicateHintButton();

    const Vec2 place = hintButtonTransform->AnchoredPosition();
    const Sequence reminder(this);
    reminder.Append(JumpAnchored(hintButtonTransform, place, 50, 1, 0.2f))
        .Append(JumpAnchored(hintButtonTransform, place, 30, 1, 0.2f))
        .Append(JumpAnchored(hintButtonTransform, place, 10, 1, 0.1f));
    // With the hops taking 0.5 seconds, two flashes of 0.6 each and the pause of 2, one round
    // lasts 3.7 seconds.
    for (int flash = 0; flash < 2; ++flash) {
        reminder.Append(Tint(hintButtonIcon, hintIndicatorTargetColor, 0.3f).Eased(Ease::OutCubic))
            .Append(Tint(hintButtonIcon, initialColor, 0.3f).Eased(Ease::InCubic));
    }
    reminder.Pause(2).Loops(FOREVER).Id(hintButtonTransform);
    hintButtonIndicationAnimationSequence = reminder;
}

void BottomMenuHandler::KillIndicateHintButton() {
    if (!hintButtonIndicationAnimationSequence.IsActive()) {
        return;
    }
    KillTweens(hintButtonTransform, Finish::Yes);
    hintButtonIndicationAnimationSequence = {};
    // Both are set outright, so the button's look doesn't depend on where in the loop the tween
    // ended.
    hintButtonIcon->color = initialColor;
    hintButtonTransform->SetAnchoredPosition(initialPosition);
}

} // namespace LookCloser
