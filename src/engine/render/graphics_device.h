#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class DepartingTextures;
class PngRows;

/// Triangles that one draw call puts on the screen, and what that call can do without.
struct Batch {
    Surface surface;
    /// Null when no pixel needs the test.
    const Mask* mask = nullptr;
    /// It needs no blending.
    bool isOpaque = false;
    /// Some vertex is not plain white.
    bool isTinted = false;
    /// The largest part of the texture's area that falls on one pixel. It tells whether mipmaps are needed.
    float texturePerPixel = 0;
    /// For a blur, what is blurred: a region of the texture, or of the screen when it is what lies behind.
    Rect blurArea;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
};

/// A picture that is ready for the device: already clipped, from back to front.
struct Frame {
    Vec2i size;
    Color background;
    /// Three a triangle.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// A texture's pixels in the device's memory. One that outlives its device is only destroyed.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    virtual void SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba) = 0;
    /// From the drawing thread, before the texture is destroyed on another: lets go of what drawing keeps of it, so
    /// that its memory is given back there rather than here.
    virtual void LetGo() {}
};

/// Makes textures on a thread other than the one that draws: making a large one takes a renderer in software longer
/// than a frame. Shared by whoever makes one, it may outlive its device, which then makes no more.
class TextureMaker {
public:
    virtual ~TextureMaker() = default;
    /// From any thread but the drawing one: the whole picture, read from `rows` as it goes, with what drawing it small
    /// takes, ready to be drawn as soon as this returns. Null when the device is gone, before any row is read. One
    /// picture at a time is made, in the order asked. Throws what `rows` throws.
    virtual std::unique_ptr<DeviceTexture> Make(PngRows& rows) = 0;
    /// From any thread but the drawing one: destroys textures that nothing draws any more, so that giving their memory
    /// back holds up no frame. Those it cannot destroy, its device being gone, it leaves in `textures`.
    virtual void Destroy(std::vector<std::unique_ptr<DeviceTexture>>& textures) = 0;
};

/// What puts frames on the screen.
class GraphicsDevice {
public:
    GraphicsDevice();
    virtual ~GraphicsDevice() = default;
    virtual std::unique_ptr<DeviceTexture> Upload(const Bitmap& bitmap) = 0;
    /// Null when every texture is to be made on the drawing thread.
    virtual std::shared_ptr<TextureMaker> MakerElsewhere() { return nullptr; }
    /// A texture whose pixels are to come by SetPixels.
    virtual std::unique_ptr<DeviceTexture> Allocate(Vec2i size) { return Upload(Bitmap::Blank(size)); }
    /// A texture of white whose pixels, to come by SetPixels, are a byte each: the coverage, which it reads as all four
    /// premultiplied channels. A device that has no such textures keeps the four.
    virtual std::unique_ptr<DeviceTexture> AllocateCoverage(Vec2i size);
    /// The frame stays on show until the next.
    virtual void Show(const Frame& frame) = 0;

    /// Where the device's textures wait, once their pictures have gone, for the drawing thread to destroy them. It
    /// goes with the device, and what is let go of after that is destroyed at once.
    const std::shared_ptr<DepartingTextures>& Departing() const { return departing; }

protected:
    /// For a device that passes its work on to another, which makes its textures: they go where the other's go.
    explicit GraphicsDevice(std::shared_ptr<DepartingTextures> sharedDeparting);

private:
    std::shared_ptr<DepartingTextures> departing;
};

inline std::unique_ptr<DeviceTexture> GraphicsDevice::AllocateCoverage(Vec2i size) {
    class FourChannels final : public DeviceTexture {
    public:
        explicit FourChannels(std::unique_ptr<DeviceTexture> kept) : texture(std::move(kept)) {}
        void SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> coverage) override {
            std::vector<std::uint8_t> rgba;
            rgba.reserve(coverage.size() * Bitmap::CHANNELS);
            for (const std::uint8_t texel : coverage) {
                rgba.insert(rgba.end(), Bitmap::CHANNELS, texel);
            }
            texture->SetPixels(corner, size, rgba);
        }

    private:
        std::unique_ptr<DeviceTexture> texture;
    };
    return std::make_unique<FourChannels>(Allocate(size));
}

} // namespace engine
