#pragma once

#include "engine/render/graphics_device.h"

namespace bench {

/// Passes frames on to a device and waits until it has drawn each, so that the time of a frame includes the work of
/// the processor that draws it.
class FinishingDevice final : public engine::GraphicsDevice {
public:
    explicit FinishingDevice(engine::GraphicsDevice& target) : GraphicsDevice(target.Departing()), device(target) {}

    std::unique_ptr<engine::DeviceTexture> Upload(const engine::Bitmap& bitmap) override {
        return device.Upload(bitmap);
    }
    std::unique_ptr<engine::DeviceTexture> Allocate(engine::Vec2i size) override { return device.Allocate(size); }
    std::unique_ptr<engine::DeviceTexture> AllocateCoverage(engine::Vec2i size) override {
        return device.AllocateCoverage(size);
    }
    std::shared_ptr<engine::TextureMaker> MakerElsewhere() override { return device.MakerElsewhere(); }
    void Show(const engine::Frame& frame) override;

private:
    engine::GraphicsDevice& device;
};

/// Waits until the graphics device of this thread has finished all that it was given.
void FinishDrawing();

} // namespace bench
