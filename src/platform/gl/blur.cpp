/*
 * Blurs a rectangle of the screen or of a texture by shrinking it and smearing the small copy
 * along each axis. Both entry points settle what is read and hand over to OfReadFramebuffer, which
 * blits through ever smaller textures and ends with two shader passes. DrawTo sets the target for
 * the blit or pass that follows, so it has to come first. The result is usually smaller than the
 * area, and the Blur owns it.
 */
#include "platform/gl/blur.h"

#include <cmath>

namespace platform::gl {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec2i;

/// The kernel reaches four texels each way, which is two of these.
constexpr float WIDEST_DEVIATION = 2;

// Needs no vertex buffer: IDs 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1), a strip that fills the
// viewport.
constexpr std::string_view VERTEX_SOURCE = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Each of the outer lookups falls between two texels and weighs both.
constexpr std::string_view FRAGMENT_SOURCE = R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform vec2 offsets;
uniform vec3 weights;
in vec2 uv;
out vec4 color;

vec4 BothSides(float offset) {
    return texture(picture, uv - texel * offset) + texture(picture, uv + texel * offset);
}

void main() {
    color = texture(picture, uv) * weights.x + BothSides(offsets.x) * weights.y + BothSides(offsets.y) * weights.z;
})";

} // namespace

std::unique_ptr<Program> Blur::MakeProgram() {
    return std::make_unique<Program>("", VERTEX_SOURCE, FRAGMENT_SOURCE);
}

Blur::Blur(const Program& shared) : program(shared) {}

Texture& Blur::OfScreen(const Rect& area, float deviation) {
    return OfReadFramebuffer(area, deviation, 2);
}

Texture& Blur::OfTexture(const Texture& source, const Rect& area, float deviation) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    source.AttachTo(GL_READ_FRAMEBUFFER);
    return OfReadFramebuffer(area, deviation, deviation > WIDEST_DEVIATION ? 2 : 1);
}

Texture& Blur::OfReadFramebuffer(Rect area, float deviation, int firstShrink) {
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);

    std::size_t place = 0;
    // A deviation of 6 over 100 by 60 pixels becomes 3 at 50 by 30, then 1.5 at 25 by 15, and the
    // loop stops with `place` at 1.
    for (int shrink = firstShrink;; shrink = 2, ++place) {
        const Vec2i from = area.min;
        const Vec2i to = area.Max();
        const Vec2i size = glm::max((to - from) / shrink, Vec2i(1));
        const Texture& shrunk = DrawTo(shrunken, place, size);
        glBlitFramebuffer(from.x, from.y, to.x, to.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        // The next round reads the picture just shrunk, no longer the source.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
        shrunk.AttachTo(GL_READ_FRAMEBUFFER);
        area = {{}, size};
        deviation /= static_cast<float>(shrink);
        if (deviation <= WIDEST_DEVIATION || size == Vec2i(1)) {
            break;
        }
    }

    program.Use();
    SetKernel(deviation);
    Texture& result = *shrunken[place];
    // A texture must not be read while it is drawn to, so the first pass goes to a second one. Its
    // size is the same, so the DrawTo after it finds `result` fitting and does not replace it.
    Texture& halfDone = DrawTo(smeared, place, result.Size());
    Smear(result, {1, 0});
    DrawTo(shrunken, place, result.Size());
    Smear(halfDone, {0, 1});
    // Leaves the default framebuffer bound for reading, which OfScreen relies on.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return result;
}

Texture& Blur::DrawTo(std::vector<std::unique_ptr<Texture>>& pictures, std::size_t place, Vec2i size) {
    pictures.resize(std::max(pictures.size(), place + 1));
    std::unique_ptr<Texture>& picture = pictures[place];
    if (!picture || picture->Size() != size) {
        picture = std::make_unique<Texture>(size);
    }
    picture->AttachTo(GL_DRAW_FRAMEBUFFER);
    glViewport(0, 0, size.x, size.y);
    return *picture;
}

void Blur::SetKernel(float deviation) const {
    // Any narrower and the outer weights would vanish in rounding.
    const float variance = std::max(deviation * deviation, 0.1f);
    const auto bell = [&](float distance) { return std::exp(-distance * distance / (2 * variance)); };
    // Texels 1 and 2 share one lookup, 3 and 4 another, each placed by their relative weights. At
    // a deviation of 2, near is about 1.489 and far 0.460, so the offsets are 1.407 and 3.294, and
    // the weights 0.204 + 2 * (0.304 + 0.094) add up to 1.
    const float near = bell(1) + bell(2);
    const float far = bell(3) + bell(4);
    const float total = 1 + 2 * (near + far);
    glUniform2f(program.Uniform("offsets"), 1 + bell(2) / near, 3 + bell(4) / far);
    glUniform3f(program.Uniform("weights"), 1 / total, near / total, far / total);
}

void Blur::Smear(Texture& source, Vec2 direction) const {
    source.Bind();
    const Vec2 texel = direction / Vec2(source.Size());
    glUniform2f(program.Uniform("texel"), texel.x, texel.y);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace platform::gl
