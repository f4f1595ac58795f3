/*
 * Runs a pop-up as one animation: SetDefaults readies a reused panel, AppearStarted builds the
 * sequence from the fields, and its completion calls Disappear.
 */
#include "extras/feedback/base_feedback.h"

#include "engine/core/random.h"
#include "engine/tween/motions.h"

namespace KivoGames::FeedbackSystem {

using namespace engine;

void BaseFeedback::Describe(Fields<BaseFeedback>& fields) {
    fields.Base<BasePanel>();
    fields.Add("content", &BaseFeedback::content).Required();
}

void BaseFeedback::SetDefaults() {
    duration = 0.25f;
    scale = 1;
    rotationAngle = 30;
    rotationRepeat = 5;
    appearPosition = {0, 0};
    disappearPosition = {0, 50};
    hasFadeOnDisappear = true;
    // An earlier use may have faded this to 0.
    CanvasGroup()->alpha = 1;
    content->SetLocalScale(0);
}

void BaseFeedback::AppearStarted() {
    constexpr float POP_SECONDS = 0.25f;
    constexpr float FLOAT_SECONDS = 0.5f;
    const auto turn = [this](float degrees, float seconds) {
        return RotateLocal(content, {0, 0, degrees}, seconds).Eased(Ease::InOutSine);
    };

    // Ends an animation still running on this content, so that its completion cannot make the new
    // pop-up disappear.
    KillTweens(AnimationId());
    if (Random().Range(0, 2) == 1) {
        rotationAngle = -rotationAngle;
    }
    Object().SetAnchoredPosition(appearPosition);

    const Sequence show(this);
    show.Append(Scale(content, scale, POP_SECONDS).Eased(Ease::OutBack))
        .Join(turn(rotationAngle, duration / 2).Delay(0.1f))
        .Append(turn(-rotationAngle, duration).Loops(rotationRepeat, Loop::Yoyo));
    if (hasFadeOnDisappear) {
        // These run alongside the wobble. With the default legs of 0.25 seconds, the content has
        // faded out after two of them, at 0.5 seconds.
        show.Join(MoveAnchored(content, disappearPosition, FLOAT_SECONDS).Eased(Ease::OutSine))
            .Join(Fade(CanvasGroup(), 0, FLOAT_SECONDS));
    } else {
        show.Append(turn(0, duration / 2)).Append(Scale(content, 0, POP_SECONDS).Eased(Ease::InBack));
    }
    show.Id(AnimationId()).OnComplete(this, [this] { Disappear(); });
}

} // namespace KivoGames::FeedbackSystem
