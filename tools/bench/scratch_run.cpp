/*
 * Sets up an engine run on a fresh temporary folder with a fixed seed and step, times its frames,
 * and takes the folder away at the end.
 */
#include "bench/scratch_run.h"

#include "bench/reference_frame.h"
#include "bench/timing.h"
#include "platform/host.h"

#include <filesystem>

namespace bench {

ScratchRun::ScratchRun(engine::GraphicsDevice* graphics)
    : folder(std::filesystem::temp_directory_path() / "look-closer-bench-XXXXXX") {
    // mkdtemp replaces the XXXXXX in place, so from here on `folder` holds the real name.
    if (!mkdtemp(folder.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + folder);
    }
    engine::RunOptions options{
        .contentFolder = platform::ContentFolder(),
        .dataFolder = folder,
        .seed = 1,
        .isFixedStep = true,
        .graphics = graphics,
    };
    platform::SetScreenSize(options.device, {reference::SCREEN_WIDTH, reference::SCREEN_HEIGHT});
    application.emplace(std::move(options));
}

double ScratchRun::TimeFrames(int frames) const {
    std::vector<double> times;
    // A negative count would turn into a huge size, hence the floor of zero.
    times.reserve(static_cast<std::size_t>(std::max(frames, 0)));
    for (int frame = 0; frame < frames; ++frame) {
        const double start = MonotonicSeconds();
        engine::App().Tick(reference::FRAME_SECONDS);
        times.push_back(MonotonicSeconds() - start);
    }
    return Median(times);
}

ScratchRun::~ScratchRun() {
    // The application must end before its data folder goes; left to itself, the member would
    // outlive this body.
    application.reset();
    // With an error code remove_all reports failure without throwing, as suits a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace bench
