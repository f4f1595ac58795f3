#include "app/game.h"

#include "app/game_types.h"
#include "devtools/debug_options.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "extras/currency/currency_panel_handler.h"
#include "framework/kivo_log.h"
#include "providers/local_providers.h"

namespace app {
namespace {

/// The game itself has no use for a currency. The counter comes and goes with the scene whose camera draws it.
void ShowCurrencyCounter() {
    KivoGames::CurrencySystem::CurrencyPanelHandler::EnableGiftKey();
    engine::Scenes().OnSceneLoaded.Add(&engine::App(), [](engine::Scene& scene) {
        if (scene.IsCalled("Game")) {
            engine::Instantiate(engine::LoadTemplate("templates/extras/currency/counter"), &scene.Top());
        }
    });
}

} // namespace

Game::Game(const LaunchOptions& launch, engine::RunOptions run, const engine::Callback& prepare,
           providers::DeviceServices device)
    : application(std::move(run)) {
    RegisterGameTypes(engine::Types());
    InstallServices(launch.servicesFile, std::move(device));
    if (launch.isDev) {
        InstallDeveloperTools();
    }
    if (prepare) {
        prepare();
    }
    engine::Scenes().Load(engine::Scenes().BuildList().at(0), engine::LoadMode::Single);
    if (launch.isDev) {
        // Not before: the first scene sets the level that the settings name.
        KivoGames::Framework::KivoLog::SetLogLevel(KivoGames::Framework::KivoLogLevel::DEBUG);
    }
}

Game::~Game() {
    application.SetPaused(true);
}

void Game::InstallServices(const std::string& servicesFile, providers::DeviceServices device) {
    providers::ServiceOptions options;
    if (!servicesFile.empty()) {
        const std::optional<std::string> text = engine::Files().Read(servicesFile, engine::FileStore::Origin::Named);
        if (!text) {
            throw std::runtime_error("there is no file " + servicesFile);
        }
        engine::FromJson(options, *text, servicesFile);
    }
    providers::Install(providers::MakeLocalProviders(options, std::move(device)));
}

void Game::InstallDeveloperTools() {
    engine::Log().KeepOn();
    ShowCurrencyCounter();
    devtools::InstallDebugOptions();
}

} // namespace app
