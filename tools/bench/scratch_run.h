#pragma once

#include "engine/application.h"

#include <memory>
#include <optional>

namespace bench {

/// An engine run with no game in it, on the real content and a data folder that is removed with it. With a device
/// it draws every frame there; without one it only thinks.
class ScratchRun {
public:
    explicit ScratchRun(engine::GraphicsDevice* graphics = nullptr);
    ~ScratchRun();

    /// Runs so many frames of the reference frame's length, and gives the median time that one took.
    double TimeFrames(int frames) const;

private:
    std::string folder;
    std::optional<engine::Application> application;
};

} // namespace bench
