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

private:
    std::string folder;
    std::optional<engine::Application> application;
};

} // namespace bench
