/*
 * Brings the game to a playable question, or through a quit and a new start, and condenses its
 * state into short strings. Tests can then compare layers, cursor and reported events with plain
 * text.
 */
#include "gameplay/play_run.h"

#include "template/services/levels/level_service.h"

#include <fmt/format.h>

#include <set>

namespace LookCloser {

using namespace engine;

void PlayRun::Play(int levelNumber, int step) {
    Open(levelNumber, step);
    solver.Settle();
    Advance(1.5);
}

void PlayRun::Restart() {
    App().SetPaused(true);
    Relaunch();
    OpenLoadingScene("scenes/Main");
    solver.Settle();
}

std::string PlayRun::LayersOf(int index) {
    // A set drops the repeats of sprites that share a layer and sorts the names, so the result
    // does not depend on the order of the sprites.
    std::set<std::string> layers;
    for (const Ref<SpriteRenderer>& sprite : Picture(index).GetAllInChildren<SpriteRenderer>()) {
        if (sprite->IsEnabled()) {
            layers.insert(sprite->sortingLayer.Name());
        }
    }
    return fmt::format("{}", fmt::join(layers, " "));
}

std::string PlayRun::Cursor() {
    return fmt::format("{}/{}/{}", KivoGames::LevelSystem::LevelService::Instance()->currentLevelNumber,
                       Data().currentLevelStep, Data().currentHintStep);
}

std::vector<std::string> PlayRun::EventsOfPlay() const {
    std::vector<std::string> events;
    for (const auto& [event, params] : Journal("cloud")) {
        // Events without a step number are left out, so tests can list the whole sequence of play
        // and ignore the rest.
        if (params.contains("levelStepNumber")) {
            events.push_back(fmt::format("{} {}/{}", event, params.at("levelStepNumber"), params.at("subStepNumber")));
        }
    }
    return events;
}

} // namespace LookCloser
