#include "app/game.h"

#include "app/game_types.h"
#include "engine/scene/scene_manager.h"

namespace app {

Game::Game(const LaunchOptions& launch, engine::RunOptions run, const engine::Callback& prepare)
    : application(std::move(run)) {
    RegisterGameTypes(engine::Types());
    InstallServices(launch.servicesFile);
    if (launch.isDev) {
        InstallDeveloperTools();
    }
    if (prepare) {
        prepare();
    }
    engine::Scenes().Load(engine::Scenes().BuildList().at(0), engine::LoadMode::Single);
}

Game::~Game() {
    application.SetPaused(true);
}

void Game::InstallServices([[maybe_unused]] const std::string& servicesFile) {}

void Game::InstallDeveloperTools() {
    engine::Log().KeepOn();
}

} // namespace app
