#include "platform/gl/graphics.h"

#include <cmath>
#include <cstddef>

namespace platform::gl {
namespace {

using engine::Bitmap;
using engine::Rect;
using engine::Shading;
using engine::Vec2;
using engine::Vec2i;
using engine::Vertex;

/// The deviation that one unit of "_BlurAmount" stands for, as a part of the screen's width.
constexpr float DEVIATION_PER_AMOUNT = 1.0f / 270;
/// The screen cannot be blurred by fewer pixels than this; a lesser blur is that one, faded out.
constexpr float LEAST_SCREEN_DEVIATION = 1.5f;

void DescribeAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer in a pointer's place
    glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

Graphics::Graphics(engine::Callback presentFrame, std::shared_ptr<SharedContextMaker> textureMaker)
    : present(std::move(presentFrame)), maker(std::move(textureMaker)) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DescribeAttribute(SpriteShader::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(SpriteShader::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(SpriteShader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Graphics::~Graphics() {
    if (maker) {
        maker->Close();
    }
}

std::unique_ptr<engine::DeviceTexture> Graphics::Upload(const Bitmap& bitmap) {
    return std::make_unique<Texture>(bitmap.size, bitmap.rgba.data());
}

std::unique_ptr<engine::DeviceTexture> Graphics::Allocate(Vec2i size) {
    return std::make_unique<Texture>(size);
}

void Graphics::Show(const engine::Frame& frame) {
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(frame.vertices).size_bytes()),
                 frame.vertices.data(), GL_STREAM_DRAW);
    for (const engine::Batch& batch : frame.batches) {
        Draw(batch, frame.size);
    }
    present();
}

Bitmap Graphics::ReadPixels(Vec2i size) const {
    Bitmap bitmap = Bitmap::Blank(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::ranges::swap_ranges(bitmap.Row(y), bitmap.Row(size.y - 1 - y));
    }
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += Bitmap::CHANNELS) {
        bitmap.rgba[alpha] = 255;
    }
    return bitmap;
}

void Graphics::Draw(const engine::Batch& batch, Vec2i screenSize) {
    const engine::Surface& surface = batch.surface;
    const float deviation = surface.blurAmount * DEVIATION_PER_AMOUNT * engine::PortraitWidth(screenSize);
    if (surface.shading == Shading::BlurBehind) {
        BindBlurredScreen(batch.blurArea, deviation);
    }
    if (surface.texture) {
        auto& texture = static_cast<Texture&>(surface.texture->On(*this));
        if (surface.shading == Shading::Blur) {
            BlurTexture(batch, texture, deviation).Bind();
        } else {
            texture.Bind(batch.texturePerPixel);
        }
    }

    shader.Use(batch, screenSize, std::min(deviation / LEAST_SCREEN_DEVIATION, 1.0f));
    (batch.isOpaque ? glDisable : glEnable)(GL_BLEND);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
}

Texture& Graphics::BlurTexture(const engine::Batch& batch, const Texture& texture, float screenDeviation) {
    const Vec2 size = texture.Size();
    const Rect area = Rect::Between(glm::round(batch.blurArea.min * size), glm::round(batch.blurArea.Max() * size));
    // In steps too fine to see, so that rounding in a moving sprite's scale does not count as a change.
    const float deviation = std::round(screenDeviation * std::sqrt(batch.texturePerPixel * size.x * size.y) * 8) / 8;
    if (kept.textureRevision != batch.surface.textureRevision || kept.area != area || kept.deviation != deviation) {
        kept = {batch.surface.textureRevision, area, deviation, &Made(textureBlur).OfTexture(texture, area, deviation)};
    }
    return *kept.result;
}

void Graphics::BindBlurredScreen(const Rect& area, float deviation) {
    Texture& blurred = Made(screenBlur).OfScreen(area, deviation);
    glActiveTexture(GL_TEXTURE0 + SpriteShader::BEHIND_UNIT);
    blurred.Bind();
    glActiveTexture(GL_TEXTURE0);
}

Blur& Graphics::Made(std::optional<Blur>& blur) {
    if (!blurProgram) {
        blurProgram = Blur::MakeProgram();
    }
    if (!blur) {
        blur.emplace(*blurProgram);
    }
    return *blur;
}

} // namespace platform::gl
