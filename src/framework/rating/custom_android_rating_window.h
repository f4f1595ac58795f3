#pragma once

#include "engine/scene/component.h"
#include "providers/rating/rating_prompt.h"

namespace KivoGames::Framework::Rating {

/// An alert window that shows nothing, for a game that wants no alert ahead of the store's own review dialog.
class CustomAndroidRatingWindow final : public engine::Component, public providers::IAlertWindow {
public:
    void SetDismissCallback(engine::Callback callback) override { onDismiss = std::move(callback); }
    void ShowAlert(const providers::RatingSetup&) override {}
    void Dismiss() override {}
    void HandleEvent(const std::string&, const std::string&) override {}

private:
    engine::Callback onDismiss;
};

} // namespace KivoGames::Framework::Rating
