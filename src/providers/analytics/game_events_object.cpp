/*
 * Passes the application's pauses and returns to the game-analytics service, from an object that
 * outlives scene changes.
 */
#include "providers/analytics/game_events_object.h"

#include "providers/analytics/analytics_services.h"
#include "providers/providers.h"

namespace providers {

void GameEventsObject::OnCreate() {
    Object().KeepAcrossScenes();
}

void GameEventsObject::OnApplicationPause(bool isPaused) {
    Outside().gameEvents->SetInBackground(isPaused);
}

} // namespace providers
