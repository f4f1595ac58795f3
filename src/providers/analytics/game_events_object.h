#pragma once

#include "engine/scene/component.h"

namespace providers {

/// The game-analytics service's place in the scene, from which it follows the player's sessions for the whole run.
class GameEventsObject final : public engine::Component {
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;
};

} // namespace providers
