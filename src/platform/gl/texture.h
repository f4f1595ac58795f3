#pragma once

#include "engine/render/graphics_device.h"
#include "platform/gl/handle.h"

#include <memory>
#include <vector>

namespace platform::gl {

class Texture;

/// Large textures that were let go, kept for the next one of the same size: a renderer in software takes longer to
/// make a large texture than to fill it, and a new level's pictures mostly have the sizes of the last one's.
class TexturePool : public std::enable_shared_from_this<TexturePool> {
public:
    /// One of that size, if it holds one.
    std::unique_ptr<Texture> Take(engine::Vec2i size);
    /// Once a frame: lets go of what has been kept too long.
    void Expire();

private:
    friend class Texture;

    struct Kept {
        engine::Vec2i size;
        std::unique_ptr<TextureHandle> name;
        bool hasMipmaps = false;
        GLint minifyingFilter = GL_LINEAR;
        std::size_t keptAt = 0;
    };

    /// False when it is too small to be worth keeping, or the pool is full.
    bool Keep(Kept& texture);

    std::vector<Kept> kept;
    std::size_t bytes = 0;
    std::size_t frame = 0;
};

/// A GL texture. Mipmaps cost memory and slow down every lookup, so it has and uses them only when drawn small.
class Texture final : public engine::DeviceTexture {
public:
    /// Without pixels, its content is undefined. With a pool, it goes there when it is let go.
    explicit Texture(engine::Vec2i size, const std::uint8_t* rgba = nullptr,
                     std::shared_ptr<TexturePool> pool = nullptr);
    /// One whose pixels are a byte each, read as white with that coverage.
    static std::unique_ptr<Texture> Coverage(engine::Vec2i size);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void SetPixels(engine::Vec2i corner, engine::Vec2i blockSize, std::span<const std::uint8_t> rgba) override;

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
    friend class TexturePool;

    Texture(TexturePool::Kept& kept, std::shared_ptr<TexturePool> pool);
    Texture(engine::Vec2i size, GLenum format, const std::uint8_t* pixels, std::shared_ptr<TexturePool> pool);

    std::unique_ptr<TextureHandle> name;
    std::shared_ptr<TexturePool> pool;
    engine::Vec2i size;
    GLint minifyingFilter = GL_LINEAR;
    bool hasMipmaps = false;
    /// Of the pixels that SetPixels is given.
    GLenum format = GL_RGBA;
};

} // namespace platform::gl
