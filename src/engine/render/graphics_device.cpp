/*
 * Gives a device its list of departing textures, either a new one or one shared with another
 * device, which then lives as long as its last owner.
 */
#include "engine/render/graphics_device.h"

#include "engine/render/departing_textures.h"

namespace engine {

GraphicsDevice::GraphicsDevice() : departing(std::make_shared<DepartingTextures>()) {}

GraphicsDevice::GraphicsDevice(std::shared_ptr<DepartingTextures> sharedDeparting)
    : departing(std::move(sharedDeparting)) {}

} // namespace engine
