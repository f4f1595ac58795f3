#pragma once

#include "engine/render/graphics_device.h"

#include <memory>
#include <mutex>

namespace engine {

class DepartingTextures;

/// A device's way of making textures off the drawing thread, and where what it makes goes when it goes.
struct DeviceMaker {
    /// Null when the drawing thread is to send the pixels.
    std::shared_ptr<TextureMaker> maker;
    std::weak_ptr<DepartingTextures> departing;
};

/// Decodes the files of pictures on threads other than the drawing one, one picture at a time, so that no more than
/// one decoded copy lives at once, and has a device's maker elsewhere make the device's copy as the rows come.
class PictureDecoder {
public:
    /// What a file gave: the device's copy, or else the pixels for the drawing thread to send; or why neither.
    struct Decoded {
        std::unique_ptr<DeviceTexture> made;
        Bitmap pixels;
        std::string error;
    };

    static DeviceMaker MakerOf(GraphicsDevice& device);
    /// The device that the run draws on and its maker elsewhere, for pictures decoded before they are drawn. From the
    /// drawing thread.
    static void SetRunDevice(GraphicsDevice& device, const std::shared_ptr<TextureMaker>& maker);
    /// The maker of the device that the run draws on, if it has one. From any thread.
    static DeviceMaker RunMaker();

    /// Held while a picture is decoded and kept.
    static std::unique_lock<std::mutex> Turn();
    /// During the turn.
    static Decoded Decode(const std::string& file, TextureMaker* maker);
};

} // namespace engine
