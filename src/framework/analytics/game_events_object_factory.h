/*
 * Instantiates a scene object template through the injection container and returns the
 * GameEventsObject component of the copy.
 */
#pragma once

#include "engine/inject/container.h"
#include "providers/analytics/game_events_object.h"

namespace KivoGames::Framework::Analytics::Installer::Factories {

/// Builds the game-analytics service's scene object.
class GameEventsObjectFactory {
public:
    explicit GameEventsObjectFactory(engine::Container& source) : container(source.weak_from_this()) {}

    engine::Ref<providers::GameEventsObject> Create(engine::Ref<engine::SceneObject> objectTemplate) const {
        // Throws std::bad_weak_ptr if the container is already gone.
        return std::shared_ptr(container)->Instantiate(objectTemplate)->Get<providers::GameEventsObject>();
    }

private:
    // Weak, so that a factory held by the container does not keep that container alive.
    std::weak_ptr<engine::Container> container;
};

} // namespace KivoGames::Framework::Analytics::Installer::Factories
