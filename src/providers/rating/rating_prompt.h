#pragma once

#include "engine/core/owner.h"

namespace providers {

/// All that the rating prompt is told once a run.
struct RatingSetup {
    // From these two the prompt builds the address of the game's page in the store.
    std::string appleStoreId;
    std::string applicationIdentifier;

    bool requiresNetwork = false;
    /// How long "later" lasts.
    int postponeCooldownSeconds = 0;

    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    /// Empty for no such button.
    std::string rejectButton;

    /// Use the system's own review dialog where there is one.
    bool prefersSystemDialog = false;
};

/// Asks the player to rate the game in the store.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;

    virtual void Initialize(const RatingSetup& setup) = 0;
    /// Only if the setup's conditions hold and the player has neither rated nor refused.
    virtual void Show() = 0;
    virtual void ForceShow() = 0;
};

/// For a game that draws the alert of a system rating prompt itself.
class IAlertWindow {
public:
    virtual ~IAlertWindow() = default;

    virtual void SetDismissCallback(engine::Callback callback) = 0;
    virtual void ShowAlert(const RatingSetup& setup) = 0;
    virtual void Dismiss() = 0;
    virtual void HandleEvent(const std::string& name, const std::string& value) = 0;
};

} // namespace providers
