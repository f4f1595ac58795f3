#include "app/game.h"
#include "engine/assets/asset_store.h"
#include "platform/data_folder_lock.h"
#include "platform/host.h"
#include "platform/main_loop.h"
#include "platform/quit_signals.h"
#include "platform/rumble.h"
#include "platform/speaker.h"
#include "platform/window.h"

namespace {

providers::DeviceServices ServicesOfThisDevice(platform::Rumble& rumble) {
    providers::DeviceServices device{.openLink = [](const std::string& url) {
        if (!platform::OpenLink(url)) {
            engine::LogWarning("No browser took the link {}.", url);
        }
    }};
    if (rumble.IsSupported()) {
        device.rumble = [&rumble](float strength, float seconds) {
            rumble.Play(strength, std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds)));
        };
    }
    return device;
}

void Play(const app::LaunchOptions& launch) {
    platform::CatchQuitSignals();
    engine::RunOptions run{
        .contentFolder = platform::ContentFolder(),
        .dataFolder =
            platform::PrepareDataFolder(launch.dataFolder.empty() ? platform::UsualDataFolder() : launch.dataFolder),
        .seed = platform::UnpredictableSeed(),
        .unixSecondsAtStart = platform::UnixSeconds(),
    };
    const platform::DataFolderLock folderLock(run.dataFolder);
    platform::Window window(platform::Window::Kind::OnScreen, "Look Closer", launch.size);
    platform::Speaker speaker;
    platform::Rumble rumble;
    run.audio = &speaker;
    run.graphics = &window.Graphics();
    run.clipboard = &window;
    platform::SetScreenSize(run.device, window.PixelSize());
    platform::SurveyHost(run.device);

    const app::Game game(launch, std::move(run), {}, ServicesOfThisDevice(rumble));
    window.SetIcon(*engine::Assets().Load<engine::Sprite>("art/brand/icon"));
    platform::MainLoop(window).Run();
    if (const std::string failure = engine::App().Failure(); !failure.empty()) {
        throw std::runtime_error(failure);
    }
}

} // namespace

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, "look-closer", "Look Closer: a puzzle game of pictures that hide their answers.",
                           [](const app::LaunchOptions& launch) { Play(launch); });
}
