/*
 * Opens and closes the question panel by resizing a text mask and sliding a separator along with
 * it. Show and HalfShow share the opening, and HalfHide takes mask and separator back to zero;
 * each starts by killing the object's tweens, so only the newest movement goes on. The advice
 * appears only when an opening has ended, and is faded out before a closing slide starts.
 */
#include "gameplay/screen/question/question_animations.h"

#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

namespace {

/// Above the content, and again below it.
constexpr float MARGIN = 25;

} // namespace

void QuestionAnimations::Describe(Fields<QuestionAnimations>& fields) {
    fields.Add("seperatorTransform", &QuestionAnimations::seperatorTransform).Required();
    fields.Add("textMaskTransform", &QuestionAnimations::textMaskTransform).Required();
    fields.Add("tapToStartText", &QuestionAnimations::tapToStartText).Required();
    fields.Add("infoGroup", &QuestionAnimations::infoGroup).Required();
}

void QuestionAnimations::ShowText() {
    SetHeight(tapToStartText->Object().SizeDelta().y + 2 * MARGIN);
    tapToStartText->Show();
}

void QuestionAnimations::Show(float contentHeight, bool showInfo, Callback onTweenComplete) {
    const Sequence movement = BeginMovement();
    // The panel takes its new height at once; only the mask and the separator are animated.
    SetHeight(contentHeight);
    movement.Append(Scale(seperatorTransform, 1.0f, AnimationDuration));
    AppendOpening(movement, contentHeight, showInfo, std::move(onTweenComplete));
    tapToStartText->Hide();
}

void QuestionAnimations::HalfShow(float contentHeight, bool showInfo, Callback onTweenComplete) {
    AppendOpening(BeginMovement(), contentHeight, showInfo, std::move(onTweenComplete));
}

void QuestionAnimations::HalfHide(Callback onTweenComplete) {
    const Sequence movement = BeginMovement();
    if (infoGroup->IsActiveAndEnabled()) {
        movement.Append(infoGroup->Hide());
    }
    AppendSlide(movement, 0, 0);
    movement.OnComplete(this, std::move(onTweenComplete));
}

void QuestionAnimations::HighlightText() {
    if (infoGroup->IsActiveAndEnabled()) {
        infoGroup->HightlightText();
    }
}

Sequence QuestionAnimations::BeginMovement() {
    // The old movement is cut off where it stands and its completion callback isn't run, so a
    // caller can't count on being called back when another movement may follow.
    KillTweens(&Object());
    const Sequence movement(this);
    movement.Id(&Object());
    return movement;
}

void QuestionAnimations::AppendOpening(const Sequence& movement, float contentHeight, bool showInfo,
                                       Callback onTweenComplete) {
    // For content 100 high the mask opens to 100 + 2 * 25 = 150 and the separator moves to -25 -
    // 100 = -125.
    AppendSlide(movement, contentHeight + 2 * MARGIN, -MARGIN - contentHeight);
    movement.OnComplete(this, [this, showInfo, onTweenComplete = std::move(onTweenComplete)] {
        if (showInfo) {
            infoGroup->Show();
        }
        if (onTweenComplete) {
            onTweenComplete();
        }
    });
}

void QuestionAnimations::AppendSlide(const Sequence& movement, float maskHeight, float separatorY) {
    // Joined, so mask and separator move together over the same duration and with the same easing.
    movement.Append(Resize(textMaskTransform, {0, maskHeight}, AnimationDuration).Eased(Ease::InOutSine))
        .Join(MoveAnchoredY(seperatorTransform, separatorY, AnimationDuration).Eased(Ease::InOutSine));
}

void QuestionAnimations::SetHeight(float height) {
    Object().SetSizeDelta({Object().SizeDelta().x, height});
}

} // namespace LookCloser
