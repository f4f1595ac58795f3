/*
 * Counts down in unscaled time, then swaps the object shown while watching for the one shown once
 * watched. Close does not wait for that: whenever it is called, it reports whether the countdown
 * was over and destroys the whole object.
 */
#include "providers/adverts/full_screen_advert.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_manager.h"

#include <cmath>

namespace providers {

using namespace engine;

namespace {

/// Time spent in the background arrives as one long frame, and is not time spent watching.
constexpr float LONGEST_WATCHED_FRAME = 0.25f;

} // namespace

void FullScreenAdvert::Describe(Fields<FullScreenAdvert>& fields) {
    fields.Add("isRewarded", &FullScreenAdvert::isRewarded);
    fields.Add("seconds", &FullScreenAdvert::secondsLeft);
    fields.Add("countdown", &FullScreenAdvert::countdown);
    fields.Add("whileWatching", &FullScreenAdvert::whileWatching).Required();
    fields.Add("onceWatched", &FullScreenAdvert::onceWatched).Required();
    fields.Action("Close", &FullScreenAdvert::Close);
}

Ref<FullScreenAdvert> FullScreenAdvert::Current() {
    return Scenes().FindComponent<FullScreenAdvert>();
}

void FullScreenAdvert::OnStart() {
    Start(CRCountDown());
}

Routine FullScreenAdvert::CRCountDown() {
    while (!IsWatched()) {
        if (countdown) {
            // Rounded up, so that 0.2 seconds left still reads 1 and the label never shows 0
            // during the wait.
            countdown->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
        }
        co_await NextFrame();
        // A frame of 10 seconds takes off only 0.25.
        secondsLeft -= std::min(Time().UnscaledDelta(), LONGEST_WATCHED_FRAME);
    }
    whileWatching->SetActive(false);
    onceWatched->SetActive(true);
}

void FullScreenAdvert::Close() {
    OnClosed(IsWatched());
    Object().DestroyNow();
}

} // namespace providers
