#pragma once

#include "app/launch_options.h"
#include "engine/application.h"
#include "providers/device/device_services.h"

namespace app {

/// One run of Look Closer with all its layers put together, standing in its first scene. Whoever makes it ticks
/// `engine::App()`.
class Game {
public:
    /// `run` brings the folders, the devices, the seed and the time. `prepare` is called just before the first scene
    /// is loaded, so that a test can put documents or services of its own in place. Without `device`,
    /// links lead nowhere and nothing rumbles.
    Game(const LaunchOptions& launch, engine::RunOptions run, const engine::Callback& prepare = {},
         providers::DeviceServices device = {});
    /// Goes to the background first, as on a phone: that is when progress is saved.
    ~Game();

private:
    void InstallServices(const std::string& servicesFile, providers::DeviceServices device);
    void InstallDeveloperTools();

    engine::Application application;
};

} // namespace app
