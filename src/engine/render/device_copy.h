#pragma once

#include <memory>

namespace engine {

class DepartingTextures;
class DeviceTexture;
class GraphicsDevice;

/// A device's copy of a texture, which goes to the device's departing textures when it is replaced or let go of.
class DeviceCopy {
public:
    DeviceCopy();
    ~DeviceCopy();
    DeviceCopy(const DeviceCopy&) = delete;
    DeviceCopy& operator=(const DeviceCopy&) = delete;

    explicit operator bool() const { return texture != nullptr; }
    DeviceTexture& operator*() const { return *texture; }
    DeviceTexture* operator->() const { return texture.get(); }

    /// Takes the place of the copy there was, made by the device whose departing textures are `departing`.
    void Set(std::unique_ptr<DeviceTexture> made, std::weak_ptr<DepartingTextures> departing);
    void Set(std::unique_ptr<DeviceTexture> made, const GraphicsDevice& device);
    void Reset();

private:
    std::unique_ptr<DeviceTexture> texture;
    std::weak_ptr<DepartingTextures> home;
};

} // namespace engine
