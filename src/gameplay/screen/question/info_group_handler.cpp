/*
 * Fades a text group in and out and can pulse it for attention. After OnStart the object is active
 * from Show until the fade of Hide has ended, and QuestionAnimations reads that as whether the
 * advice is showing.
 */
#include "gameplay/screen/question/info_group_handler.h"

#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float PULSE_SECONDS = 0.15f;

} // namespace

void InfoGroupHandler::Describe(Fields<InfoGroupHandler>& fields) {
    fields.Add("infoText", &InfoGroupHandler::infoText).Required();
    fields.Add("canvasGroup", &InfoGroupHandler::canvasGroup).Required();
}

void InfoGroupHandler::OnStart() {
    canvasGroup->alpha = 0;
    Object().SetActive(false);
}

void InfoGroupHandler::Show() {
    Object().SetActive(true);
    Fade(canvasGroup, 1, FADE_SECONDS);
}

Tween InfoGroupHandler::Hide() {
    return Fade(canvasGroup, 0, FADE_SECONDS).OnComplete(this, [this] { Object().SetActive(false); });
}

void InfoGroupHandler::HightlightText() {
    // A pulse still running is finished and the scale reset, so repeated calls don't build on an
    // enlarged size.
    KillTweens(infoText, Finish::Yes);
    Object().SetLocalScale(1);
    Sequence(this)
        .Append(Scale(&Object(), 1.2f, PULSE_SECONDS).Eased(Ease::Flash).Loops(3, Loop::Yoyo))
        .Append(Scale(&Object(), 1.0f, PULSE_SECONDS).Eased(Ease::Flash))
        .Id(infoText);
}

} // namespace LookCloser
