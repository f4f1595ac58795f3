#include "platform/gl/graphics.h"

#include <algorithm>
#include <bit>
#include <chrono>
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

/// How far a blur of the surface spreads, in pixels of the screen.
float ScreenDeviation(const engine::Surface& surface, Vec2i screenSize) {
    return surface.blurAmount * DEVIATION_PER_AMOUNT * engine::PortraitWidth(screenSize);
}

/// A frame gives the warm-up this much of its time, or one kind's first draw when that takes longer.
constexpr double WARM_UP_SECONDS_A_FRAME = 0.004;

/// Whether a batch before the one at `blurring` draws into the area that it blurs.
bool IsAnythingBehind(const engine::Frame& frame, std::size_t blurring) {
    const Rect& area = frame.batches[blurring].blurArea;
    // The blur's filter may read a pixel beyond its area.
    const Rect reach = Rect::Between(area.min - 1.0f, area.Max() + 1.0f);
    for (const engine::Batch& batch : std::span(frame.batches).first(blurring)) {
        const std::span triangles = std::span(frame.vertices).subspan(batch.firstVertex, batch.vertexCount);
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
            const Vec2 a = triangles[first].position;
            const Vec2 b = triangles[first + 1].position;
            const Vec2 c = triangles[first + 2].position;
            // A triangle whose box is flat covers no pixel.
            if (!Rect::Between(glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c))
                     .Intersection(reach)
                     .IsEmpty()) {
                return true;
            }
        }
    }
    return false;
}

void DescribeAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer in a pointer's place
    glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

// In about the order in which the game meets them: the loading screen, the consent popup over its blur, then play.
const std::array<Graphics::DrawKind, 14> Graphics::WARMED_KINDS = {{
    {.isTextured = false, .isOpaque = true},
    {},
    {.isMinified = true},
    {.shading = Shading::BlurBehind},
    {.maskTerms = 1},
    {.isCutOut = true},
    {.isTextured = false},
    {.isOpaque = true},
    {.isOpaque = true, .isMinified = true},
    {.maskTerms = 1, .isMinified = true},
    {.maskTerms = 2},
    {.maskTerms = 2, .isMinified = true},
    // Text, from the glyph page.
    {.isPowerOfTwo = true, .isCoverage = true},
    {.maskTerms = 1, .isPowerOfTwo = true, .isCoverage = true},
}};

Graphics::DrawKind Graphics::KindOf(const engine::Batch& batch, const Texture* texture) {
    const engine::Surface& surface = batch.surface;
    const Vec2i textureSize = texture ? texture->Size() : Vec2i();
    return {
        .isTextured = surface.texture != nullptr,
        .isCutOut = surface.isCutOut,
        .shading = surface.shading,
        .maskTerms = batch.mask ? batch.mask->Terms().size() : 0,
        .isOpaque = batch.isOpaque,
        .isMinified =
            texture && surface.shading != Shading::Blur && Texture::NeedsMipmaps(batch.texturePerPixel, textureSize),
        .isPowerOfTwo = texture && std::has_single_bit(static_cast<unsigned>(textureSize.x)) &&
                        std::has_single_bit(static_cast<unsigned>(textureSize.y)),
        .isCoverage = texture && texture->IsCoverage(),
    };
}

Graphics::Graphics(engine::Callback presentFrame, std::shared_ptr<SharedContextMaker> textureMaker)
    : present(std::move(presentFrame)), maker(std::move(textureMaker)) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DescribeAttribute(SpriteShader::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(SpriteShader::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(SpriteShader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows of coverage are a byte a pixel, and may be of any length.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Graphics::~Graphics() {
    if (maker) {
        maker->Close();
    }
    // The context goes next.
    ++contextsGone;
}

std::unique_ptr<engine::DeviceTexture> Graphics::Upload(const Bitmap& bitmap) {
    return std::make_unique<Texture>(bitmap.size, bitmap.rgba.data());
}

std::unique_ptr<engine::DeviceTexture> Graphics::AllocateCoverage(Vec2i size) {
    return Texture::Coverage(size);
}

std::unique_ptr<engine::DeviceTexture> Graphics::Allocate(Vec2i size) {
    return std::make_unique<Texture>(size);
}

void Graphics::Show(const engine::Frame& frame) {
    // The first frame is not held back: it is what shows that the game has started.
    if (framesShown++ > 0 && warmed < WARMED_KINDS.size()) {
        WarmUp(WARM_UP_SECONDS_A_FRAME);
    }
    screenSize = frame.size;
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(frame.vertices).size_bytes()),
                 frame.vertices.data(), GL_STREAM_DRAW);
    for (std::size_t index = 0; index < frame.batches.size(); ++index) {
        const engine::Batch& batch = frame.batches[index];
        if (batch.surface.shading == Shading::BlurBehind) {
            // A blur of the background alone is the background, which needs no reading back of the screen: that
            // holds up a renderer in software, and a popup that opens over an empty screen would pay it every frame.
            BindBehind(IsAnythingBehind(frame, index) ? BlurOfScreen(batch, frame.size) : Plain(frame.background));
        }
        Draw(batch, frame.size);
    }
    present();
}

void Graphics::WarmUp(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (!warmTextures[0]) {
        warmTextures = {engine::Texture::Create({3, 3}), engine::Texture::Create({4, 4}),
                        engine::Texture::CreateCoverage({4, 4})};
    }
    // One point, three times over: a triangle that covers no pixel, whose draw call makes all that a visible one
    // would make.
    const std::array<Vertex, 3> nowhere{};
    glBufferData(GL_ARRAY_BUFFER, sizeof(nowhere), nowhere.data(), GL_STREAM_DRAW);
    // A small area, whose halves are as far from a power of two as the screen's: a renderer in software compiles for
    // each sort of texture size, though not for each size.
    const engine::Rect screen{{}, glm::min(Vec2(screenSize), Vec2(100, 60))};
    do {
        const DrawKind& kind = WARMED_KINDS[warmed++];
        engine::Mask mask;
        for (std::size_t term = 0; term < kind.maskTerms; ++term) {
            mask.Require({{screen, 1}});
        }
        engine::Texture& texture = *warmTextures[kind.isCoverage ? 2 : kind.isPowerOfTwo ? 1 : 0];
        engine::Batch batch{
            .surface = {.texture = kind.isTextured ? &texture : nullptr,
                        .textureRevision = kind.isTextured ? texture.Revision() : 0,
                        .shading = kind.shading,
                        .blurAmount = kind.shading == Shading::Plain ? 0.0f : 4.0f,
                        .isCutOut = kind.isCutOut},
            .mask = kind.maskTerms > 0 ? &mask : nullptr,
            .isOpaque = kind.isOpaque,
            .texturePerPixel = kind.isMinified ? 1.0f : 0.0f,
            .blurArea = kind.shading == Shading::BlurBehind ? screen : engine::Rect{{}, {1, 1}},
            .vertexCount = nowhere.size(),
        };
        if (kind.shading == Shading::BlurBehind) {
            BindBehind(BlurOfScreen(batch, screenSize));
        }
        Draw(batch, screenSize);
    } while (warmed < WARMED_KINDS.size() && Clock::now() < end);
    if (warmed == WARMED_KINDS.size()) {
        warmTextures = {};
    }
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
    const float deviation = ScreenDeviation(surface, screenSize);
    Texture* drawn = nullptr;
    if (surface.texture) {
        auto& texture = static_cast<Texture&>(surface.texture->On(*this));
        drawn = &texture;
        if (surface.shading == Shading::Blur) {
            BlurTexture(batch, texture, deviation).Bind();
        } else {
            texture.Bind(batch.texturePerPixel);
        }
    }
    if (const DrawKind kind = KindOf(batch, drawn); std::ranges::find(WARMED_KINDS, kind) == WARMED_KINDS.end() &&
                                                    std::ranges::find(unlisted, kind) == unlisted.end()) {
        unlisted.push_back(kind);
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

void Graphics::BindBehind(Texture& blurred) {
    glActiveTexture(GL_TEXTURE0 + SpriteShader::BEHIND_UNIT);
    blurred.Bind();
    glActiveTexture(GL_TEXTURE0);
}

Texture& Graphics::BlurOfScreen(const engine::Batch& batch, Vec2i screenSize) {
    return Made(screenBlur).OfScreen(batch.blurArea, ScreenDeviation(batch.surface, screenSize));
}

Texture& Graphics::Plain(const engine::Color& color) {
    const auto pixel = std::bit_cast<std::array<std::uint8_t, Bitmap::CHANNELS>>(engine::PackColor(color.WithAlpha(1)));
    if (!plain) {
        plain = std::make_unique<Texture>(Vec2i(1), pixel.data());
    } else if (pixel != plainPixel) {
        plain->SetPixels({}, Vec2i(1), pixel);
    }
    plainPixel = pixel;
    return *plain;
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
