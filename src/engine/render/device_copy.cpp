/*
 * Owns at most one device texture and passes the outgoing one to the list it came with, on
 * replacement, reset and destruction alike.
 */
#include "engine/render/device_copy.h"

#include "engine/render/departing_textures.h"

namespace engine {

DeviceCopy::DeviceCopy() = default;

DeviceCopy::~DeviceCopy() {
    Reset();
}

void DeviceCopy::Set(std::unique_ptr<DeviceTexture> made, std::weak_ptr<DepartingTextures> departing) {
    // `home` still belongs to the old texture here, so it may change only afterwards.
    DepartingTextures::Add(home, std::exchange(texture, std::move(made)));
    home = std::move(departing);
}

void DeviceCopy::Reset() {
    Set(nullptr, std::weak_ptr<DepartingTextures>());
}

void DeviceCopy::Set(std::unique_ptr<DeviceTexture> made, const GraphicsDevice& device) {
    Set(std::move(made), device.Departing());
}

} // namespace engine
