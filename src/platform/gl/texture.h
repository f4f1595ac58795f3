#pragma once

#include "engine/render/graphics_device.h"
#include "platform/gl/handle.h"

namespace platform::gl {

/// A GL texture. Mipmaps cost memory and slow down every lookup, so it has and uses them only when drawn small.
class Texture final : public engine::DeviceTexture {
public:
    /// Without pixels, its content is undefined.
    explicit Texture(engine::Vec2i size, const std::uint8_t* rgba = nullptr);

    void SetPixels(engine::Vec2i corner, engine::Vec2i blockSize, std::span<const std::uint8_t> rgba) override;

    /// Binds it to the active unit, for drawing with that part of its area on one pixel at most.
    void Bind(float texturePerPixel = 0);
    /// Makes it the picture of the framebuffer that is bound to `target`.
    void AttachTo(GLenum target) const;

    engine::Vec2i Size() const { return size; }

    /// Added to the mipmap level in a shader: plain filtering stays sharper, and smooth, to nearly half size.
    static constexpr float LEVEL_BIAS = -0.4f;

private:
    TextureHandle name;
    engine::Vec2i size;
    GLint minifyingFilter = GL_LINEAR;
    bool hasMipmaps = false;
};

} // namespace platform::gl
