#include "platform/gl/texture.h"

#include <algorithm>
#include <cmath>

namespace platform::gl {
namespace {

/// In smaller mipmaps the sprites of an atlas would run into each other.
constexpr GLint LAST_LEVEL = 3;

/// Smaller textures are quick to make. Larger ones are kept up to a level's pictures and the backdrop, and for about
/// as long as the end of a level, its advert and the next level's loading take: long enough for the next level's
/// pictures to take their place, and not so long that one of a size that no level uses again stays for good.
constexpr std::size_t LEAST_KEPT_BYTES = std::size_t{1} << 20;
constexpr std::size_t MOST_KEPT_BYTES = std::size_t{24} << 20;
constexpr std::size_t KEPT_FRAMES = 600;

std::size_t BytesOf(engine::Vec2i size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * engine::Bitmap::CHANNELS;
}

} // namespace

std::unique_ptr<Texture> TexturePool::Take(engine::Vec2i size) {
    const auto found = std::ranges::find(kept, size, &Kept::size);
    if (found == kept.end()) {
        return nullptr;
    }
    Kept taken = std::move(*found);
    kept.erase(found);
    bytes -= BytesOf(size);
    return std::unique_ptr<Texture>(new Texture(taken, shared_from_this()));
}

void TexturePool::Expire() {
    ++frame;
    std::erase_if(kept, [this](const Kept& texture) {
        const bool isExpired = frame - texture.keptAt > KEPT_FRAMES;
        bytes -= isExpired ? BytesOf(texture.size) : 0;
        return isExpired;
    });
}

bool TexturePool::Keep(Kept& texture) {
    const std::size_t size = BytesOf(texture.size);
    if (size < LEAST_KEPT_BYTES || bytes + size > MOST_KEPT_BYTES) {
        return false;
    }
    bytes += size;
    texture.keptAt = frame;
    kept.push_back(std::move(texture));
    return true;
}

Texture::Texture(TexturePool::Kept& kept, std::shared_ptr<TexturePool> keeper)
    : name(std::move(kept.name)), pool(std::move(keeper)), size(kept.size), minifyingFilter(kept.minifyingFilter),
      hasMipmaps(kept.hasMipmaps) {}

Texture::Texture(engine::Vec2i pixelSize, const std::uint8_t* rgba, std::shared_ptr<TexturePool> keeper)
    : Texture(pixelSize, GL_RGBA, rgba, std::move(keeper)) {}

Texture::Texture(engine::Vec2i pixelSize, GLenum pixelFormat, const std::uint8_t* pixels,
                 std::shared_ptr<TexturePool> keeper)
    : name(std::make_unique<TextureHandle>()), pool(std::move(keeper)), size(pixelSize), format(pixelFormat) {
    glBindTexture(GL_TEXTURE_2D, *name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_LEVEL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == GL_RED) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
}

std::unique_ptr<Texture> Texture::Coverage(engine::Vec2i size) {
    return std::unique_ptr<Texture>(new Texture(size, GL_RED, nullptr, nullptr));
}

Texture::~Texture() {
    if (pool) {
        TexturePool::Kept kept{size, std::move(name), hasMipmaps, minifyingFilter, 0};
        if (!pool->Keep(kept)) {
            name = std::move(kept.name);
        }
    }
}

void Texture::SetPixels(engine::Vec2i corner, engine::Vec2i blockSize, std::span<const std::uint8_t> rgba) {
    glBindTexture(GL_TEXTURE_2D, *name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, blockSize.x, blockSize.y, format, GL_UNSIGNED_BYTE,
                    rgba.data());
    hasMipmaps = false;
}

void Texture::Bind(float texturePerPixel) {
    glBindTexture(GL_TEXTURE_2D, *name);
    const bool needsMipmaps = NeedsMipmaps(texturePerPixel, size);
    if (needsMipmaps && !hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps = true;
    }
    if (const GLint filter = needsMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; filter != minifyingFilter) {
        minifyingFilter = filter;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    }
}

bool Texture::NeedsMipmaps(float texturePerPixel, engine::Vec2i size) {
    const float texelsPerPixel = texturePerPixel * static_cast<float>(size.x) * static_cast<float>(size.y);
    return std::log2(texelsPerPixel) / 2 + LEVEL_BIAS > 0.5f;
}

void Texture::AttachTo(GLenum target) const {
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *name, 0);
}

} // namespace platform::gl
