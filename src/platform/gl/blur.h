#pragma once

#include "platform/gl/program.h"
#include "platform/gl/texture.h"

namespace platform::gl {

/// A Gaussian blur of any width at about the same cost: the picture is halved until a small kernel is wide enough.
/// Its result stays until the next call. A call changes the viewport, the program, blending and the bound texture.
class Blur {
public:
    /// The program that every blur draws with. Compiling it, and a software renderer's first draw with it, are slow,
    /// so blurs share one.
    static std::unique_ptr<Program> MakeProgram();

    /// `program` is one that MakeProgram made, and outlives the blur.
    explicit Blur(const Program& program);

    /// `area` is in whole pixels of the screen. It is halved at least once, so even the least blur is a visible one.
    Texture& OfScreen(const engine::Rect& area, float deviation);
    /// `area` and `deviation` are in texels.
    Texture& OfTexture(const Texture& source, const engine::Rect& area, float deviation);

private:
    Texture& OfReadFramebuffer(engine::Rect area, float deviation, int firstShrink);
    /// The working picture in that place of `pictures`, made the one that is drawn to.
    static Texture& DrawTo(std::vector<std::unique_ptr<Texture>>& pictures, std::size_t place, engine::Vec2i size);
    void SetKernel(float deviation) const;
    void Smear(Texture& source, engine::Vec2 direction) const;

    const Program& program;
    FramebufferHandle reading;
    FramebufferHandle drawing;
    /// The picture halved once, twice and so on, the last of them blurred in the end; and each of them smeared one way
    /// only, on the way to that. Blurs of different widths need different numbers of halvings, and each keeps its own
    /// pictures rather than make them again at another size.
    std::vector<std::unique_ptr<Texture>> shrunken;
    std::vector<std::unique_ptr<Texture>> smeared;
};

} // namespace platform::gl
