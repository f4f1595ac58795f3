#pragma once

#include "framework/services_fwd.h"

#include <memory>
#include <string_view>

namespace KivoGames::Framework::Rating {

/// Counts the opportunities to ask for a rating, across runs, and decides at which of them to ask.
class RatingService {
public:
    static constexpr std::string_view TAG = "KivoGames.Framework.RatingService";

    explicit RatingService(std::shared_ptr<const KivoFrameworkSettings> record) : settings(std::move(record)) {}

    /// Fixes the rating settings for the run. Until then the service is disabled.
    void Initialize();
    /// One opportunity. The player is not happy when an advert is about to show.
    void OnReadyToShowRating(bool isPlayerHappy);
    /// The prompt still has its own conditions.
    void TryToShow() const;
    void ForceShow() const;
    bool WillShowFirstRating() const;

    void DebugLog(std::string_view message) const;

private:
    void StartOverAndTry() const;

    std::shared_ptr<const KivoFrameworkSettings> settings;
    int minimumGamesPlayed = 0;
    int firstRatingThreshold = 0;
    bool isEnabled = false;
};

} // namespace KivoGames::Framework::Rating
