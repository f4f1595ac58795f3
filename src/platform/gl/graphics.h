#pragma once

#include "engine/core/owner.h"
#include "platform/gl/blur.h"
#include "platform/gl/sprite_shader.h"

#include <array>

namespace platform::gl {

/// Draws frames with OpenGL ES 3.0, in the context that is current for as long as it lives.
class Graphics final : public engine::GraphicsDevice {
public:
    /// `present` is called when a frame is complete in the default framebuffer. With a maker, large pictures are
    /// made on other threads.
    explicit Graphics(engine::Callback present, std::shared_ptr<SharedContextMaker> maker = nullptr);
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    std::unique_ptr<engine::DeviceTexture> Upload(const engine::Bitmap& bitmap) override;
    std::unique_ptr<engine::DeviceTexture> Allocate(engine::Vec2i size) override;
    std::unique_ptr<engine::DeviceTexture> AllocateCoverage(engine::Vec2i size) override;
    std::shared_ptr<engine::TextureMaker> MakerElsewhere() override { return maker; }
    /// Draws each frame but the first after a little of the warm-up.
    void Show(const engine::Frame& frame) override;

    /// A kind of draw call, by what a renderer in software compiles a shader for at its first use.
    struct DrawKind {
        bool isTextured = true;
        bool isCutOut = false;
        engine::Shading shading = engine::Shading::Plain;
        std::size_t maskTerms = 0;
        bool isOpaque = false;
        /// It is drawn smaller than its texels, from mipmaps.
        bool isMinified = false;
        /// Its texture's sides are powers of two.
        bool isPowerOfTwo = false;
        /// Its texture has one channel.
        bool isCoverage = false;

        auto operator<=>(const DrawKind&) const = default;
    };
    /// Every kind that the game draws, a developer's options apart. The first draw of each is made while the loading
    /// screen is up, a few a frame, so that no frame of play waits for a compiler.
    static const std::array<DrawKind, 14> WARMED_KINDS;
    /// What kind of draw call the batch makes.
    static DrawKind KindOf(const engine::Batch& batch, const Texture* texture);
    /// How many of WARMED_KINDS have been drawn once.
    std::size_t KindsWarmed() const { return warmed; }
    /// The kinds that have been drawn and are missing from WARMED_KINDS, each once.
    const std::vector<DrawKind>& UnlistedKinds() const { return unlisted; }
    /// Makes the first draws of WARMED_KINDS that are still to be made, without a trace on the screen.
    void WarmUp() {
        while (warmed < WARMED_KINDS.size()) {
            WarmUp(0);
        }
    }

    /// What the default framebuffer holds, made opaque.
    engine::Bitmap ReadPixels(engine::Vec2i size) const;

private:
    /// A texture's blur is kept, since it is mostly wanted again in the next frame.
    struct KeptBlur {
        std::uint64_t textureRevision = 0;
        engine::Rect area;
        float deviation = 0;
        Texture* result = nullptr;
    };

    void Draw(const engine::Batch& batch, engine::Vec2i screenSize);
    /// Goes on with the warm-up for at least one kind, until it has taken `seconds`.
    void WarmUp(double seconds);
    Texture& BlurTexture(const engine::Batch& batch, const Texture& texture, float screenDeviation);
    /// What the screen shows behind the batch, blurred as the batch asks.
    Texture& BlurOfScreen(const engine::Batch& batch, engine::Vec2i screenSize);
    /// Makes `blurred` what the next batch finds behind it.
    static void BindBehind(Texture& blurred);
    /// A pixel of that colour, opaque.
    Texture& Plain(const engine::Color& color);
    /// Makes the blur when it is first needed.
    Blur& Made(std::optional<Blur>& blur);

    engine::Callback present;
    BufferHandle vertices;
    SpriteShader shader;
    std::shared_ptr<SharedContextMaker> maker;
    std::unique_ptr<Program> blurProgram;
    std::optional<Blur> screenBlur;
    std::unique_ptr<Texture> plain;
    std::array<std::uint8_t, engine::Bitmap::CHANNELS> plainPixel{};
    std::optional<Blur> textureBlur;
    KeptBlur kept;
    std::size_t framesShown = 0;
    std::size_t warmed = 0;
    std::vector<DrawKind> unlisted;
    engine::Vec2i screenSize{1};
    /// What the warm-up draws with, made when it starts: a texture whose sides are no powers of two, one whose are,
    /// and one of coverage.
    std::array<engine::AssetRef<engine::Texture>, 3> warmTextures;
};

} // namespace platform::gl
