/*
 * Carries a hand tutorial from its defaults through its loops to the fade that returns it to the
 * pool. AppearStarted places the hand and the caption, and AppearCompleted starts the first loop.
 * A gesture can build its loop from BeginLoop, the stroke helpers and EndLoop, whose completion
 * callback calls PlayHandAnimation again. The loops and the closing fade share one tween id, so
 * each must end what runs before it starts.
 */
#include "extras/hands/base_hand_tutorial.h"

#include "engine/tween/motions.h"
#include "template/extensions/sequence_extensions.h"
#include "template/extensions/string_extensions.h"

namespace KivoGames::TutorialSystem {

using namespace engine;

void BaseHandTutorial::Describe(Fields<BaseHandTutorial>& fields) {
    fields.Base<BasePanel>();
    fields.Add("hand", &BaseHandTutorial::hand).Required();
    fields.Add("handContainer", &BaseHandTutorial::handContainer).Required();
    fields.Add("textArea", &BaseHandTutorial::textArea);
    fields.Add("textMesh", &BaseHandTutorial::textMesh);
}

// Runs when the panel is made and again on each way out of the pool and back into it. A derived
// gesture calls it first and then replaces single values.
void BaseHandTutorial::SetDefaults() {
    duration = 1;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    repeatType = RepeatType::PingPong;
    text.clear();
    textOffset = {0, -150};
    ease = Ease::InOutSine;
    SetPositionToAppear({0, 0});
    UpdateImage();
}

void BaseHandTutorial::AppearStarted() {
    handContainer->SetLocalScale(scale);
    hand.SetRotation(rotation);
    Object().SetAnchoredPosition(RandomPosition());
    if (textArea) {
        const bool hasCaption = !StringExtensions::IsBlank(text);
        textArea->Object().SetActive(hasCaption);
        if (hasCaption) {
            Start(CRUpdateText());
        }
    }
}

Routine BaseHandTutorial::CRUpdateText() {
    textMesh->text = text;
    textArea->Object().SetAnchoredPosition(textOffset);
    // The label takes the size of its text in between.
    co_await NextFrame();
    // Leaves a margin around the words: a label of 200 by 40 gets an area of 270 by 54.
    textArea->Object().SetSize(textMesh->Object().Size() * 1.35f);
}

void BaseHandTutorial::AppearCompleted() {
    // Starting the gesture would end the fade of a tutorial that was dismissed while it appeared.
    if (!IsDisappearing()) {
        PlayHandAnimation(true);
    }
}

void BaseHandTutorial::DisappearStarted() {
    // Has to come before the fade, which takes the same id and would otherwise be killed too.
    KillTweens(AnimationId());
    Fade(CanvasGroup(), 0, 0.15f).Id(AnimationId()).OnComplete(this, [this] { ReturnToPool(); });
}

Vec2 BaseHandTutorial::RandomPosition() const {
    return SequenceExtensions::GetRandom(appearPositions);
}

void BaseHandTutorial::StopLoop() {
    KillTweens(AnimationId());
    handContainer->SetLocalScale(scale);
}

std::optional<Vec2> BaseHandTutorial::NextPosition(bool isFirst) const {
    const Vec2 drawn = RandomPosition();
    return isFirst ? std::nullopt : std::optional(drawn);
}

Sequence BaseHandTutorial::BeginLoop(std::optional<Vec2> next) {
    // The old loop must be gone before the new sequence takes its id, or both would be killed.
    StopLoop();
    const Sequence loop(this);
    loop.Id(AnimationId());
    if (next) {
        loop.Append(MoveAnchored(&Object(), *next, delayBetweenLoops));
    }
    // The fade comes after the move, so a restarting hand, which faded out at the end of the last
    // loop, travels unseen.
    if (repeatType == RepeatType::Restart) {
        hand.AppendFade(loop, true);
    } else {
        hand.SetVisible(true);
    }
    return loop;
}

void BaseHandTutorial::AppendStroke(const Sequence& loop, Stroke stroke, float seconds, Ease strokeEase) const {
    // The scale takes the given seconds, but the shadow's shift always takes STROKE_SECONDS. In a
    // stroke of 0.3 seconds the shadow arrives 0.05 seconds early.
    loop.Append(Scale(handContainer, ScaleAfter(stroke), seconds).Eased(strokeEase));
    JoinShadow(loop, stroke);
}

void BaseHandTutorial::JoinShadow(const Sequence& loop, Stroke stroke) const {
    loop.Join(MoveAnchored(&hand.shadowImage->Object(), ShadowOffset(stroke), STROKE_SECONDS));
}

void BaseHandTutorial::EndLoop(const Sequence& loop, float fadeDelay) {
    if (repeatType == RepeatType::Restart) {
        hand.AppendFade(loop, false, fadeDelay);
    }
    // Passing false lets the next loop move to a newly drawn position first.
    loop.OnComplete(this, [this] { PlayHandAnimation(false); });
}

} // namespace KivoGames::TutorialSystem
