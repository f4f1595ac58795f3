/*
 * Runs two clocks from game start, one for the hint button's reminder and one for the flying
 * bubble, and sets either off when its interval has passed and a rewarded video is available. Each
 * clock stands still while its own reminder is showing. ResetTimer puts both back to zero and ends
 * whatever is showing; a bubble that falls out of view reports through OnMoveComplete and restarts
 * only its own clock.
 */
#include "gameplay/screen/hint_reminder.h"

#include "engine/core/game_time.h"
#include "framework/kivo_framework.h"
#include "gameplay/screen/bottom_menu_handler.h"
#include "gameplay/screen/flying_hint_controller.h"

namespace LookCloser {

using namespace engine;
using KivoGames::Framework::KivoFramework;

void HintReminder::Describe(Fields<HintReminder>& fields) {
    fields.Add("flyingHint", &HintReminder::flyingHint).Required();
    fields.Add("bottomMenuHandler", &HintReminder::bottomMenuHandler).Required();
    fields.Add("indicateHintButtonInterval", &HintReminder::indicateHintButtonInterval);
    fields.Add("indicateFlyingHintInterval", &HintReminder::indicateFlyingHintInterval);
    fields.Add("indicateFlyingHintRestartInterval", &HintReminder::indicateFlyingHintRestartInterval);
}

void HintReminder::GameStart() {
    indicateBottomHintTime = 0;
    indicateFlyingHintTime = 0;
    gameIsStarted = true;
}

void HintReminder::OnUpdate() {
    if (!gameIsStarted) {
        return;
    }
    if (!hasActiveInterval) {
        indicateBottomHintTime += Time().Delta();
        // Without a video the time keeps adding up, so the reminder starts on the first update
        // after one becomes available.
        if (indicateBottomHintTime > indicateHintButtonInterval && KivoFramework::HasRewardedVideo()) {
            RemingBottomButton();
        }
    }
    if (!flyingHint->IsFlying() && KivoFramework::Settings().HasFlyingHint) {
        indicateFlyingHintTime += Time().Delta();
        if (indicateFlyingHintTime > indicateFlyingHintInterval && KivoFramework::HasRewardedVideo()) {
            SendFlyingHint();
        }
    }
}

void HintReminder::RemingBottomButton() {
    bottomMenuHandler->RemindHint();
    hasActiveInterval = true;
}

void HintReminder::SendFlyingHint() {
    if (!KivoFramework::Settings().HasFlyingHint) {
        return;
    }
    flyingHint->Object().SetActive(true);
    flyingHint->StartMoving();
    // A bubble that was hidden on its way has left its subscription behind.
    flyingHint->OnMoveComplete.RemoveAll(this);
    flyingHint->OnMoveComplete.Add(this, &HintReminder::FlyingHintComplete);
}

void HintReminder::FlyingHintComplete() {
    indicateFlyingHintTime = 0;
    // Overwrites the first interval for good: with the defaults the first bubble waits 20 seconds
    // and, after one has fallen out, later ones wait 10.
    indicateFlyingHintInterval = indicateFlyingHintRestartInterval;
    flyingHint->OnMoveComplete.RemoveAll(this);
}

void HintReminder::ResetTimer() {
    indicateBottomHintTime = 0;
    indicateFlyingHintTime = 0;
    bottomMenuHandler->KillIndicateHintButton();
    hasActiveInterval = false;
    flyingHint->Hide();
}

} // namespace LookCloser
