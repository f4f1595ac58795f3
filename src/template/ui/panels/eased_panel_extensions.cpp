/*
 * Turns the appearing and disappearing of a panel extension into tweens of alpha, scale or size.
 * The base class wraps what TweenTo returns in a sequence and adds the ease of that direction and
 * the delay; TweenTo supplies the motion and picks the value for its target. The start state goes
 * through the same choice by way of StartTarget, so the object begins where one of the two motions
 * would leave it.
 */
#include "template/ui/panels/eased_panel_extensions.h"

#include "engine/tween/motions.h"

namespace KivoGames::PanelSystem {
using namespace engine;

void EasedPanelExtension::Describe(Fields<EasedPanelExtension>& fields) {
    // isVisibleAtStart is not added here, though this class declares it: the subclasses add it
    // themselves, and not under one name.
    fields.Base<PanelExtension>();
    fields.Add("appearEase", &EasedPanelExtension::appearEase);
    fields.Add("disappearEase", &EasedPanelExtension::disappearEase);
}

Tween EasedPanelExtension::PlayAppear(float delay, float duration) {
    return Sequence(this).Append(TweenTo(Target::Appeared, duration)).Eased(appearEase).Delay(delay);
}

Tween EasedPanelExtension::PlayDisappear(float delay, float duration) {
    return Sequence(this).Append(TweenTo(Target::Disappeared, duration)).Eased(disappearEase).Delay(delay);
}

void FadePanelExtension::Describe(Fields<FadePanelExtension>& fields) {
    fields.Base<EasedPanelExtension>();
    fields.Add("appearFade", &FadePanelExtension::appearFade);
    fields.Add("disappearFade", &FadePanelExtension::disappearFade);
    fields.Add("isVisibleAtStart", &FadePanelExtension::isVisibleAtStart);
}

void FadePanelExtension::ApplyStartState() {
    CanvasGroup()->alpha = FadeAt(StartTarget());
}

Tween FadePanelExtension::TweenTo(Target target, float duration) {
    return Fade(CanvasGroup(), FadeAt(target), duration);
}

void ScalePanelExtension::Describe(Fields<ScalePanelExtension>& fields) {
    fields.Base<EasedPanelExtension>();
    fields.Add("appearScale", &ScalePanelExtension::appearScale);
    fields.Add("disappearScale", &ScalePanelExtension::disappearScale);
    fields.Add("isVisibleAtStart", &ScalePanelExtension::isVisibleAtStart);
}

ScalePanelExtension::ScalePanelExtension() {
    appearEase = Ease::OutSine;
    disappearEase = Ease::InSine;
}

void ScalePanelExtension::ApplyStartState() {
    Object().SetLocalScale(ScaleAt(StartTarget()));
}

Tween ScalePanelExtension::TweenTo(Target target, float duration) {
    // An appear is eased twice, here and on the sequence around it. With OutSine, half the
    // duration becomes 0.707 of the sequence's time, and this ease turns that into 0.896 of the
    // way. A disappear has its own ease on the sequence alone, over DEFAULT_EASE in here.
    return Scale(&Object(), ScaleAt(target), duration).Eased(target == Target::Appeared ? appearEase : DEFAULT_EASE);
}

Tween ScalePanelExtension::PlayAppear(float delay, float duration) {
    return EasedPanelExtension::PlayAppear(delay, duration).Id(&Object());
}

void RectSizePanelExtension::Describe(Fields<RectSizePanelExtension>& fields) {
    fields.Base<EasedPanelExtension>();
    fields.Add("appearSize", &RectSizePanelExtension::appearSize);
    fields.Add("disappearSize", &RectSizePanelExtension::disappearSize);
    // The data calls this field isActiveAtStart, unlike the fade and scale extensions; a change of
    // the string would lose the values stored under it.
    fields.Add("isActiveAtStart", &RectSizePanelExtension::isVisibleAtStart);
}

void RectSizePanelExtension::ApplyStartState() {
    // A resize of zero length, so that the choice between the two sizes stays in TweenTo.
    TweenTo(StartTarget(), 0);
}

Tween RectSizePanelExtension::TweenTo(Target target, float duration) {
    return Resize(&Object(), Vec2(target == Target::Appeared ? appearSize : disappearSize), duration);
}

} // namespace KivoGames::PanelSystem
