/*
 * Gives popups their services, their entrance and their closing. OnStart makes the background
 * transparent and then lets the subclass set itself up through Init. Show starts two independent
 * routines, one that scales the content and one that fades the background in.
 */
#include "framework/popup/kivo_popup.h"

#include "engine/core/game_time.h"
#include "engine/tween/ease.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/notification/notification_service.h"
#include "framework/rating/rating_service.h"

#include <cmath>

namespace KivoGames::Framework::Popup {

using namespace engine;

namespace {

constexpr float FADE_DURATION = 0.2f;

} // namespace

void KivoPopup::Describe(Fields<KivoPopup>& fields) {
    fields.Add("background", &KivoPopup::background);
    fields.Add("popupContent", &KivoPopup::popupContent);
}

float KivoPopup::EaseOutSine(float start, float end, float value) {
    return std::lerp(start, end, Evaluate(Ease::OutSine, value));
}

float KivoPopup::EaseOutBack(float start, float end, float value) {
    return std::lerp(start, end, Evaluate(Ease::OutBack, value));
}

void KivoPopup::Inject(Container& container) {
    signalBus = container.Resolve<SignalBus>();
    RatingService = container.Resolve<Rating::RatingService>();
    KivoAnalytics = container.Resolve<Analytics::KivoAnalytics>();
    NotificationService = container.Resolve<Notification::NotificationService>();
}

void KivoPopup::OnStart() {
    // The background is optional, but OnFadeUpdate uses it unchecked, so its callers must test for
    // it.
    if (background) {
        OnFadeUpdate(0);
    }
    Init();
}

void KivoPopup::Show(float animationDuration) {
    Start(ScaleAnimation(0, 1, animationDuration));
    if (background) {
        // The alpha at the moment of this call is the target of the fade. Show therefore has to
        // read it before OnStart sets it to 0, or the fade would run from 0 to 0.
        Start(FadeAnimation(0, background->color.a, FADE_DURATION));
    }
}

void KivoPopup::Close() {
    // KivoPopupHandler finds its list entry by this reference, so the signal must go out before
    // the popup is destroyed.
    signalBus->Fire(KivoPopupOnCloseSignal{this});
    Object().DestroyNow();
}

Routine KivoPopup::ScaleAnimation(float from, float to, float duration) {
    for (float timer = 0; timer < duration;) {
        timer += Time().Delta();
        // The OutBack curve passes 1 before it settles, so the content briefly grows beyond its
        // final size.
        Content().SetLocalScale(EaseOutBack(from, to, timer / duration));
        co_await NextFrame();
    }
    Content().SetLocalScale(to);
}

Routine KivoPopup::FadeAnimation(float from, float to, float duration) {
    for (float timer = 0; timer < duration;) {
        timer += Time().Delta();
        OnFadeUpdate(std::lerp(from, to, Clamp01(EaseOutSine(0, 1, timer / duration))));
        co_await NextFrame();
    }
    OnFadeUpdate(to);
}

} // namespace KivoGames::Framework::Popup
