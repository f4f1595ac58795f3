/*
 * Decides when to request a rating prompt from two numbers in the preferences: the opportunities
 * counted since the last restart, and a mark that a prompt has been requested. The first request
 * waits for firstRatingThreshold, later ones for minimumGamesPlayed. OnReadyToShowRating counts
 * and compares, then restarts the count and calls the prompt if the player is happy.
 */
#include "framework/rating/rating_service.h"

#include "engine/application.h"
#include "engine/core/math.h"
#include "engine/engine_settings.h"
#include "engine/storage/preferences.h"
#include "framework/config/kivo_framework_settings.h"
#include "providers/providers.h"
#include "providers/rating/rating_prompt.h"

namespace KivoGames::Framework::Rating {

using namespace engine;

namespace {

constexpr std::string_view CHECK_COUNT_KEY = "RatingService.CheckCount";
constexpr std::string_view SHOW_COUNT_KEY = "RatingService.ShowCount";

int CheckToShowRatingCount() {
    return Preferences().GetInt(CHECK_COUNT_KEY);
}

int CountOpportunity() {
    // Stored before it is read back, so the result includes the current opportunity.
    Preferences().SetInt(CHECK_COUNT_KEY, OneMore(CheckToShowRatingCount()));
    return CheckToShowRatingCount();
}

/// 1 once a prompt has been requested.
int ShowCount() {
    return Preferences().GetInt(SHOW_COUNT_KEY);
}

} // namespace

void RatingService::Initialize() {
    isEnabled = settings->IsAppRaterEnabled();
    minimumGamesPlayed = settings->AppRaterMinimumNumberOfGamesPlayed();
    firstRatingThreshold = settings->FirstRatingThreshold();
    if (isEnabled) {
        providers::Outside().ratingPrompt->Initialize({
            .appleStoreId = settings->AppleStoreId,
            .applicationIdentifier = App().Settings().identifier,
            .requiresNetwork = true,
            .postponeCooldownSeconds = settings->AppRaterPostponeCooldownInSeconds(),
            .title = "Like the game?",
            .message = "Would you like to rate us?",
            .rateButton = "Rate",
            .postponeButton = "Later",
            .rejectButton = "",
            .prefersSystemDialog = true,
        });
    }
}

void RatingService::OnReadyToShowRating(bool isPlayerHappy) {
    if (!isEnabled) {
        return;
    }
    if (ShowCount() == 0) {
        // The count comes first in the condition, so an opportunity counts even when the player is
        // not happy. With a threshold of 3, an unhappy third call asks nothing, but a happy fourth
        // one does, since 4 >= 3.
        if (CountOpportunity() >= firstRatingThreshold && isPlayerHappy) {
            StartOverAndTry();
        }
    } else if (minimumGamesPlayed <= 0 || CountOpportunity() < minimumGamesPlayed) {
        // A minimumGamesPlayed of 0 or less means no more requests from here after the first. The
        // || then skips CountOpportunity, so the stored count stands still.
        DebugLog("Cant Show.");
    } else if (isPlayerHappy) {
        StartOverAndTry();
    } else {
        DebugLog("Cant Show. Not Highscore nor level complete!");
    }
}

void RatingService::StartOverAndTry() const {
    // The count restarts whether or not the prompt then appears, so the next request is a full
    // interval away.
    Preferences().SetInt(CHECK_COUNT_KEY, 0);
    TryToShow();
}

void RatingService::TryToShow() const {
    if (isEnabled) {
        DebugLog("Trying To Show Rating!");
        providers::Outside().ratingPrompt->Show();
        // Marks the request, not a display: from now on minimumGamesPlayed applies instead of
        // firstRatingThreshold.
        Preferences().SetInt(SHOW_COUNT_KEY, 1);
    }
}

// Passes by isEnabled and leaves both stored numbers as they are, so the interval goes on
// unchanged.
void RatingService::ForceShow() const {
    providers::Outside().ratingPrompt->ForceShow();
}

// Only reads the stored numbers, so asking does not use up an opportunity.
bool RatingService::WillShowFirstRating() const {
    return isEnabled && ShowCount() == 0 && firstRatingThreshold <= CheckToShowRatingCount();
}

void RatingService::DebugLog(std::string_view message) const {
    KivoLog::Log(TAG, fmt::format("Rating Interval: {} - Current Count: {} -- {}", minimumGamesPlayed,
                                  CheckToShowRatingCount(), message));
}

} // namespace KivoGames::Framework::Rating
