/*
 * Fades a label in, then swings it between full and 0.6 alpha. Hide is final: its flag turns later
 * calls of Show away and keeps a finished fade-in from starting the pulse.
 */
#include "gameplay/screen/question/text_fade.h"

#include "engine/tween/motions.h"
#include "engine/ui/label.h"

namespace LookCloser {

using namespace engine;

void TextFade::OnCreate() {
    Get<Label>()->color.a = 0;
}

void TextFade::Show() {
    if (!isHidden) {
        FadeTo(1, 0.3f).OnComplete(this, [this] { StartAnimation(); });
    }
}

void TextFade::StartAnimation() {
    if (!isHidden) {
        FadeTo(0.6f, 0.5f).Loops(FOREVER, Loop::Yoyo);
    }
}

void TextFade::Hide() {
    isHidden = true;
    FadeTo(0, 0.3f);
}

Tween TextFade::FadeTo(float alpha, float duration) {
    KillTweens(&Object());
    return Fade(Get<Label>(), alpha, duration).Eased(Ease::InOutSine).Id(&Object());
}

} // namespace LookCloser
