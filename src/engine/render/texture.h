#pragma once

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

#include <mutex>

namespace engine {

class DeviceTexture;
class GraphicsDevice;

/// The width of the largest 9:16 screen that fits into this one.
constexpr float PortraitWidth(Vec2i screenSize) {
    return std::min(static_cast<float>(screenSize.x), static_cast<float>(screenSize.y) * 9 / 16);
}

/// Pixels for the graphics device: RGBA, premultiplied, top row first. A baked one is decoded when first needed.
class Texture final : public Asset {
public:
    /// One size of a baked picture. `screenWidth` is the widest 9:16 screen on which it stays sharp.
    struct Variant {
        static void Describe(Fields<Variant>& fields);

        /// Relative to the content folder.
        std::string file;
        int screenWidth = 0;
    };

    static void Describe(Fields<Texture>& fields);

    Texture();
    ~Texture() override;

    /// A texture made at run time, transparent at first.
    static AssetRef<Texture> Create(Vec2i size);
    /// Replaces a block of a run-time texture; `corner` counts from the top left.
    void SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba);

    void OnLoaded() override;
    void Preload() override;

    /// Changes with the pixels. No two textures ever share one.
    std::uint64_t Revision() const { return revision; }
    /// The device's copy, which from then on is the only one. A file that cannot be decoded is reported as a fault,
    /// once, and shows nothing.
    DeviceTexture& On(GraphicsDevice& device);

    /// Smallest first.
    std::vector<Variant> variants;

private:
    /// Moves on to a sharper variant when the screen has outgrown the present one.
    void ChooseVariant();
    void Decode();

    std::uint64_t revision;
    std::unique_ptr<DeviceTexture> uploaded;

    /// Guards what follows against Preload.
    std::mutex mutex;
    const Variant* variant = nullptr;
    /// The file that has yet to be decoded.
    std::string pendingFile;
    Bitmap bitmap;
};

} // namespace engine
