/*
 * Builds four gestures on the shared hand tutorial, each with its own defaults. The tap and the
 * hold make one finite loop per call and let EndLoop start the next. The slide does the same when
 * it restarts, but otherwise runs a single endless loop back and forth. The figure eight leaves
 * its motion to an animator and only sets the place and the speed.
 */
#include "extras/hands/hand_tutorials.h"

#include "engine/tween/motions.h"

namespace KivoGames::TutorialSystem {

using namespace engine;

void TapHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 0.3f;
    delayBetweenLoops = 0.3f;
}

void TapHandTutorial::PlayHandAnimation(bool isFirst) {
    // With the defaults, a later loop takes 0.9 seconds: 0.3 to move, 0.3 to press and 0.3 to
    // release.
    const Sequence loop = BeginLoop(NextPosition(isFirst));
    AppendStroke(loop, Stroke::Press, duration, ease);
    AppendStroke(loop, Stroke::Release, duration, ease);
    EndLoop(loop);
}

void TapAndHoldHandTutorial::Describe(Fields<TapAndHoldHandTutorial>& fields) {
    fields.Base<BaseHandTutorial>();
    fields.Add("circleImage", &TapAndHoldHandTutorial::circleImage).Required();
}

void TapAndHoldHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 2;
}

void TapAndHoldHandTutorial::PlayHandAnimation(bool isFirst) {
    const Ref<SceneObject> circle = &circleImage->Object();
    const Sequence loop = BeginLoop(NextPosition(isFirst));
    // A loop that was cut short may have left the circle partly grown.
    circle->SetSizeDelta({0, 0});

    hand.AppendScale(loop, ScaleAfter(Stroke::Press), STROKE_SECONDS);
    JoinShadow(loop, Stroke::Press);

    // The growth takes four seconds whatever the duration is, so changing the duration alters only
    // the trembling.
    loop.Append(ShakeRotation(handContainer, duration, {.strength = {0, 0, 30}, .vibrato = 4}))
        .Join(Resize(circle, {60, 60}, 4).Eased(Ease::OutQuad));

    hand.AppendScale(loop, ScaleAfter(Stroke::Release), STROKE_SECONDS);
    loop.Join(Resize(circle, {0, 0}, STROKE_SECONDS));
    JoinShadow(loop, Stroke::Release);
    EndLoop(loop);
}

void SlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 0.5f;
    To = {200, 0};
    HasTapAnimation = true;
}

void SlideHandTutorial::PlayHandAnimation(bool /*isFirst*/) {
    // The target is in the panel's coordinates, but the container moves within the panel, so it
    // needs the difference: from (50, 0) to (200, 0) it moves by (150, 0).
    const Vec2 way = To - Object().AnchoredPosition();
    const bool restarts = repeatType == RepeatType::Restart;
    const Sequence loop = BeginLoop();
    // A restarting slide ends at the far point with the shadow still pressed, so both go back
    // before the next loop.
    handContainer->SetAnchoredPosition({0, 0});
    hand.shadowImage->Object().SetAnchoredPosition(ShadowOffset(Stroke::Release));
    if (textArea) {
        // Centres the caption on the slide: a way of 150 to the right moves it by 75. This
        // replaces the offset that was set when the tutorial began to appear.
        textArea->Object().SetAnchoredPosition(textOffset + Vec2(way.x / 2, 0));
    }

    if (HasTapAnimation) {
        AppendStroke(loop, Stroke::Press, STROKE_SECONDS, restarts ? DEFAULT_EASE : ease);
    }
    loop.Append(MoveAnchored(handContainer, way, duration).Eased(ease));
    if (restarts) {
        EndLoop(loop, 0.2f);
        return;
    }
    if (HasTapAnimation) {
        // Mirrors the press at the start. Played backwards, this release becomes a press and that
        // press a release, so the way back looks like a slide of its own.
        AppendStroke(loop, Stroke::Release, STROKE_SECONDS, ease);
    }
    // An endless loop does not complete, so this branch does without EndLoop.
    loop.Loops(FOREVER, Loop::Yoyo);
}

void EightSlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 1.5f;
    textOffset = {0, -250};
    // Holds the clip still until PlayHandAnimation sets the speed, and stops it again when the
    // panel goes back to the pool.
    Animator()->speed = 0;
}

void EightSlideHandTutorial::PlayHandAnimation(bool /*isFirst*/) {
    StopLoop();
    hand.SetVisible(true);
    Object().SetAnchoredPosition(RandomPosition());
    Animator()->Play("");
    // The clip lasts one second, so a duration of 1.5 gives a speed of about 0.67. The duration
    // must not be zero.
    Animator()->speed = 1 / duration;
}

} // namespace KivoGames::TutorialSystem
