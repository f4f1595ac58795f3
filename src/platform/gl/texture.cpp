#include "platform/gl/texture.h"

#include "engine/render/png_rows.h"

#include <algorithm>
#include <cmath>

namespace platform::gl {
namespace {

/// In smaller mipmaps the sprites of an atlas would run into each other.
constexpr GLint LAST_LEVEL = 3;

/// How many rows of a picture are read and sent at a time: an even number, so that a band holds whole pairs.
constexpr int BAND_ROWS = 64;

using engine::Bitmap;
using engine::Vec2i;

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

Texture::Texture(engine::Vec2i pixelSize, GLsizei levels) : size(pixelSize), hasMipmaps(true) {
    glBindTexture(GL_TEXTURE_2D, name);
    SetParameters(minifyingFilter, levels - 1);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
}

void Texture::SetLevel(GLint level, const engine::Bitmap& rows, int firstRow) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, rows.size.x, rows.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.rgba.data());
}

Texture::~Texture() = default;

void Texture::SetPixels(engine::Vec2i corner, engine::Vec2i blockSize, std::span<const std::uint8_t> rgba) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, blockSize.x, blockSize.y, format, GL_UNSIGNED_BYTE,
                    rgba.data());
    hasMipmaps = false;
}

void Texture::LetGo() {
    glBindTexture(GL_TEXTURE_2D, name);
    // A context keeps views of each texture it drew, and lets them go when the range of levels that they show changes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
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

std::unique_ptr<engine::DeviceTexture> SharedContextMaker::Make(engine::PngRows& rows) {
    const Vec2i size = rows.Size();
    // The smaller levels are averaged here rather than drawn by the device, which would take the second context a
    // set of compiled programs of its own. The first of them is made as the rows come, a band at a time, and the
    // rest from it, so that no more than a band of the whole picture is ever in memory.
    GLsizei levels = 1;
    for (Vec2i last = size; levels <= LAST_LEVEL && last != Vec2i(1); ++levels) {
        last = glm::max(last / 2, Vec2i(1));
    }
    Bitmap half = levels > 1 ? Bitmap::Blank(glm::max(size / 2, Vec2i(1))) : Bitmap();
    Bitmap band = Bitmap::Blank({size.x, std::min(size.y, BAND_ROWS)});
    std::unique_ptr<Texture> made;
    InContext([&] {
        // Held here until whole, so that a picture that fails is let go of in the context that made it.
        auto texture = std::make_unique<Texture>(size, levels);
        for (int first = 0; first < size.y; first += BAND_ROWS) {
            band.size.y = std::min(BAND_ROWS, size.y - first);
            band.rgba.resize(static_cast<std::size_t>(band.size.x) * band.size.y * Bitmap::CHANNELS);
            rows.Read(band.rgba);
            texture->SetLevel(0, band, first);
            // A band starts on an even row, so each row of the half lies in one band; an odd last row has none.
            for (int y = first / 2; levels > 1 && y < half.size.y && 2 * y < first + band.size.y; ++y) {
                const int top = 2 * y - first;
                Bitmap::HalveRow(band.Row(top), band.Row(std::min(top + 1, band.size.y - 1)), half.Row(y));
            }
        }
        for (GLint level = 1; level < levels; ++level) {
            texture->SetLevel(level, half, 0);
            if (level + 1 < levels) {
                half = half.Halved();
            }
        }
        // The drawing context may use it as soon as it is handed over.
        glFinish();
        made = std::move(texture);
    });
    return made;
}

void SharedContextMaker::Destroy(std::vector<std::unique_ptr<engine::DeviceTexture>>& textures) {
    InContext([&] { textures.clear(); });
}

void SharedContextMaker::InContext(engine::FunctionRef<void()> work) {
    const std::scoped_lock lock(mutex);
    if (!enter || !enter()) {
        return;
    }
    struct Leaving {
        const engine::Callback& leave;
        ~Leaving() { leave(); }
    } const leaving{leave};
    work();
}

void SharedContextMaker::Close() {
    const std::scoped_lock lock(mutex);
    enter = {};
    leave = {};
}

} // namespace platform::gl
