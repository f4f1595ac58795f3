#pragma once

#include "engine/core/owner.h"
#include "platform/gl/blur.h"
#include "platform/gl/sprite_shader.h"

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
    std::shared_ptr<engine::TextureMaker> MakerElsewhere() override { return maker; }
    void Show(const engine::Frame& frame) override;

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
    Texture& BlurTexture(const engine::Batch& batch, const Texture& texture, float screenDeviation);
    void BindBlurredScreen(const engine::Rect& area, float deviation);
    /// Makes the blur when it is first needed.
    Blur& Made(std::optional<Blur>& blur);

    engine::Callback present;
    BufferHandle vertices;
    SpriteShader shader;
    std::shared_ptr<SharedContextMaker> maker;
    std::unique_ptr<Program> blurProgram;
    std::optional<Blur> screenBlur;
    std::optional<Blur> textureBlur;
    KeptBlur kept;
};

} // namespace platform::gl
