#include "engine/render/picture_decoder.h"

#include "engine/render/departing_textures.h"
#include "engine/render/png_rows.h"

namespace engine {
namespace {

std::mutex& OneAtATime() {
    static std::mutex making;
    return making;
}

/// A maker's device may go before the run does, and a picture decoded meanwhile is then sent by the drawing thread.
struct RunDevice {
    std::mutex mutex;
    std::weak_ptr<TextureMaker> maker;
    std::weak_ptr<DepartingTextures> departing;
};

RunDevice& TheRunDevice() {
    static RunDevice device;
    return device;
}

} // namespace

DeviceMaker PictureDecoder::MakerOf(GraphicsDevice& device) {
    return {device.MakerElsewhere(), device.Departing()};
}

void PictureDecoder::SetRunDevice(GraphicsDevice& device, const std::shared_ptr<TextureMaker>& maker) {
    RunDevice& run = TheRunDevice();
    const std::scoped_lock lock(run.mutex);
    run.maker = maker;
    run.departing = device.Departing();
}

DeviceMaker PictureDecoder::RunMaker() {
    RunDevice& run = TheRunDevice();
    const std::scoped_lock lock(run.mutex);
    return {run.maker.lock(), run.departing};
}

std::unique_lock<std::mutex> PictureDecoder::Turn() {
    return std::unique_lock(OneAtATime());
}

PictureDecoder::Decoded PictureDecoder::Decode(const std::string& file, TextureMaker* maker) {
    // The rows go straight to the device, so that no whole copy of a large picture lives beside it.
    Decoded decoded;
    try {
        if (maker) {
            PngRows rows(file);
            decoded.made = maker->Make(rows);
        }
        // With no device to make it, the drawing thread sends it, if there is one left.
        if (!decoded.made) {
            decoded.pixels = Bitmap::ReadPng(file);
        }
    } catch (const std::exception& failure) {
        decoded.made.reset();
        decoded.error = failure.what();
    }
    return decoded;
}

} // namespace engine
