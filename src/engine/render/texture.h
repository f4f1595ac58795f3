#pragma once

#include "engine/assets/asset.h"
#include "engine/render/baked_picture.h"
#include "engine/render/device_copy.h"
#include "engine/render/pixel_uploads.h"

#include <mutex>

namespace engine {

struct DeviceMaker;
class GraphicsDevice;

/// The width of the largest 9:16 screen that fits into this one.
constexpr float PortraitWidth(Vec2i screenSize) {
    return std::min(static_cast<float>(screenSize.x), static_cast<float>(screenSize.y) * 9 / 16);
}

/// Pixels for the graphics device: RGBA, premultiplied, top row first. A texture is made at run time, of coverage, or
/// baked, and then decoded when first needed; it holds the device's copy and what is yet to be sent to it.
class Texture final : public Asset {
public:
    using Variant = TextureVariant;

    static void Describe(Fields<Texture>& fields);

    Texture();
    ~Texture() override;

    /// A texture made at run time, transparent at first.
    static AssetRef<Texture> Create(Vec2i size);
    /// A texture made at run time whose pixels are white and a byte each, their coverage: a quarter of the memory.
    static AssetRef<Texture> CreateCoverage(Vec2i size);
    /// Replaces a block of a run-time texture; `corner` counts from the top left. Four bytes a pixel, or one for
    /// coverage.
    void SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba);

    void OnLoaded() override;
    /// Decodes the file, and has the run's maker, if it has one, make the device's copy with it.
    void Preload() override;

    /// Changes with the pixels. No two textures ever share one.
    std::uint64_t Revision() const { return revision; }
    /// The device's copy, which from then on is the only one. A file that cannot be decoded is reported as a fault,
    /// once, and shows nothing. What UploadSome has not sent yet is sent now.
    DeviceTexture& On(GraphicsDevice& device);
    /// Sends the device rows of pixels, no more than `budget` bytes of them unless a single row or the whole of a
    /// small picture is larger, and takes what was sent from the budget. True once the device holds the whole picture.
    /// A large picture thus reaches the device over several frames, and no frame waits for all of it. A file that is
    /// still to be decoded is decoded on another thread first, when the texture is shared.
    bool UploadSome(GraphicsDevice& device, std::size_t& budget);

    /// Smallest first.
    std::vector<Variant> variants;

private:
    /// Decodes the pending file here, and reports one that cannot be decoded.
    void DecodeOrReport();
    /// Decodes the pending file on another thread, where the device's maker then makes the device's copy. False when
    /// it cannot, since nobody shares the texture.
    bool StartDecoding(GraphicsDevice& device);
    /// On a thread other than the drawing one, one picture at a time: decodes `file`, has the maker make the device's
    /// copy if there is one, and keeps the result unless the texture no longer waits for that file. Throws DataError
    /// when asked to, or reports it once the texture is drawn.
    void DecodeElsewhere(const std::string& file, const DeviceMaker& maker, bool throws);

    std::uint64_t revision;

    /// Guards what follows against other threads.
    std::mutex mutex;
    DeviceCopy uploaded;
    /// For a baked texture.
    BakedPicture baked;
    /// What the device is still to be sent of a picture, or of a coverage texture's pixels.
    RowUpload rows;
    std::optional<CoverageUpload> coverage;
};

} // namespace engine
