#include "platform/gl/texture.h"

#include <cmath>

namespace platform::gl {
namespace {

/// In smaller mipmaps the sprites of an atlas would run into each other.
constexpr GLint LAST_LEVEL = 3;

} // namespace

Texture::Texture(engine::Vec2i pixelSize, const std::uint8_t* rgba) : size(pixelSize) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_LEVEL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::SetPixels(engine::Vec2i corner, engine::Vec2i blockSize, std::span<const std::uint8_t> rgba) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, blockSize.x, blockSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.data());
    hasMipmaps = false;
}

void Texture::Bind(float texturePerPixel) {
    glBindTexture(GL_TEXTURE_2D, name);
    const float texelsPerPixel = texturePerPixel * static_cast<float>(size.x) * static_cast<float>(size.y);
    const bool needsMipmaps = std::log2(texelsPerPixel) / 2 + LEVEL_BIAS > 0.5f;
    if (needsMipmaps && !hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps = true;
    }
    if (const GLint filter = needsMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; filter != minifyingFilter) {
        minifyingFilter = filter;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    }
}

void Texture::AttachTo(GLenum target) const {
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

} // namespace platform::gl
