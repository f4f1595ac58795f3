#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/owner.h"
#include "engine/render/graphics_device.h"
#include "platform/gl/handle.h"

#include <mutex>

namespace platform::gl {

/// A GL texture. Mipmaps cost memory and slow down every lookup, so it has and uses them only when drawn small.
class Texture final : public engine::DeviceTexture {
public:
    /// Without pixels, its content is undefined.
    explicit Texture(engine::Vec2i size, const std::uint8_t* rgba = nullptr);
    /// With room for `levels` levels, whose pixels come by SetLevel, rather than made when it is first drawn small.
    Texture(engine::Vec2i size, GLsizei levels);
    /// One whose pixels are a byte each, read as white with that coverage.
    static std::unique_ptr<Texture> Coverage(engine::Vec2i size);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void SetPixels(engine::Vec2i corner, engine::Vec2i blockSize, std::span<const std::uint8_t> rgba) override;
    void LetGo() override;
    /// The rows of a level from `firstRow` down, as wide as the level.
    void SetLevel(GLint level, const engine::Bitmap& rows, int firstRow);

    /// Binds it to the active unit, for drawing with that part of its area on one pixel at most.
    void Bind(float texturePerPixel = 0);
    /// Makes it the picture of the framebuffer that is bound to `target`.
    void AttachTo(GLenum target) const;

    engine::Vec2i Size() const { return size; }
    bool IsCoverage() const { return format == GL_RED; }
    /// Whether a texture of that size is drawn from mipmaps when that part of its area falls on one pixel.
    static bool NeedsMipmaps(float texturePerPixel, engine::Vec2i size);

    /// Added to the mipmap level in a shader: plain filtering stays sharper, and smooth, to nearly half size.
    static constexpr float LEVEL_BIAS = -0.4f;

private:
    Texture(engine::Vec2i size, GLenum format, const std::uint8_t* pixels);

    TextureHandle name;
    engine::Vec2i size;
    GLint minifyingFilter = GL_LINEAR;
    bool hasMipmaps = false;
    /// Of the pixels that SetPixels is given.
    GLenum format = GL_RGBA;
};

/// Makes textures in a second context, which shares them with the drawing one, on whichever thread asks.
class SharedContextMaker final : public engine::TextureMaker {
public:
    /// `enter` makes the second context current on the calling thread, false when it cannot, and `leave` makes none
    /// current there.
    SharedContextMaker(std::function<bool()> enter, engine::Callback leave);

    std::unique_ptr<engine::DeviceTexture> Make(engine::PngRows& rows) override;
    void Destroy(std::vector<std::unique_ptr<engine::DeviceTexture>>& textures) override;
    /// Waits for the texture being made, if one is, and makes no more: the second context is going.
    void Close();

private:
    /// Does `work` with the second context current on this thread, one thread at a time; nothing once it is gone.
    void InContext(engine::FunctionRef<void()> work);

    std::mutex mutex;
    std::function<bool()> enter;
    engine::Callback leave;
};

} // namespace platform::gl
