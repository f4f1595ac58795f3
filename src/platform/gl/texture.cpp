#include "platform/gl/texture.h"

#include <cmath>

namespace platform::gl {
namespace {

/// In smaller mipmaps the sprites of an atlas would run into each other.
constexpr GLint LAST_LEVEL = 3;

void SetParameters(GLint minifyingFilter, GLint lastLevel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

Texture::Texture(engine::Vec2i pixelSize, const std::uint8_t* rgba) : Texture(pixelSize, GL_RGBA, rgba) {}

Texture::Texture(engine::Vec2i pixelSize, GLenum pixelFormat, const std::uint8_t* pixels)
    : size(pixelSize), format(pixelFormat) {
    glBindTexture(GL_TEXTURE_2D, name);
    SetParameters(minifyingFilter, LAST_LEVEL);
    if (format == GL_RED) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
}

std::unique_ptr<Texture> Texture::Coverage(engine::Vec2i size) {
    return std::unique_ptr<Texture>(new Texture(size, GL_RED, nullptr));
}

Texture::Texture(const engine::Bitmap& picture, std::span<const engine::Bitmap> smaller)
    : size(picture.size), hasMipmaps(true) {
    const auto count = static_cast<GLsizei>(smaller.size() + 1);
    glBindTexture(GL_TEXTURE_2D, name);
    SetParameters(minifyingFilter, count - 1);
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, size.x, size.y);
    for (GLint level = 0; level < count; ++level) {
        const engine::Bitmap& pixels = level == 0 ? picture : smaller[level - 1];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data());
    }
}

Texture::~Texture() = default;

void Texture::SetPixels(engine::Vec2i corner, engine::Vec2i blockSize, std::span<const std::uint8_t> rgba) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, blockSize.x, blockSize.y, format, GL_UNSIGNED_BYTE,
                    rgba.data());
    hasMipmaps = false;
}

void Texture::Bind(float texturePerPixel) {
    glBindTexture(GL_TEXTURE_2D, name);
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
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

SharedContextMaker::SharedContextMaker(std::function<bool()> enterContext, engine::Callback leaveContext)
    : enter(std::move(enterContext)), leave(std::move(leaveContext)) {}

std::unique_ptr<engine::DeviceTexture> SharedContextMaker::Make(const engine::Bitmap& bitmap) {
    // Averaged here rather than drawn by the device, which would take the second context a set of compiled programs
    // of its own.
    std::vector<engine::Bitmap> smaller;
    smaller.reserve(LAST_LEVEL);
    for (const engine::Bitmap* last = &bitmap; smaller.size() < LAST_LEVEL && last->size != engine::Vec2i(1);
         last = &smaller.back()) {
        smaller.push_back(last->Halved());
    }
    const std::scoped_lock lock(mutex);
    if (!enter || !enter()) {
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(bitmap, smaller);
    // The drawing context may use it as soon as it is handed over.
    glFinish();
    leave();
    return texture;
}

void SharedContextMaker::Close() {
    const std::scoped_lock lock(mutex);
    enter = {};
    leave = {};
}

} // namespace platform::gl
