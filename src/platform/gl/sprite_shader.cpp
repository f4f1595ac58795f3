/*
 * Readies GL for drawing a batch: it picks the program that fits the batch's features, makes it
 * current and sets its uniforms. The features are written into the shaders as constants, so a
 * branch that a batch does not need is decided when its program is compiled. Uniforms go to the
 * program in use, so Use binds it before SetMask or any other uniform call.
 */
#include "platform/gl/sprite_shader.h"

#include "platform/gl/texture.h"

#include <fmt/core.h>

namespace platform::gl {
namespace {

using engine::Mask;
using engine::Shading;
using engine::Vec4;

// Positions are pixels: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. The
// attribute locations must match SpriteShader::Attribute.
constexpr std::string_view VERTEX_SOURCE = R"(
uniform vec2 screenSize;
uniform vec4 blurArea;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec2 behindUv;
out vec4 tint;

void main() {
    uv = BLURS_TEXTURE ? (vertexUv - blurArea.xy) / blurArea.zw : vertexUv;
    behindUv = (vertexPosition - blurArea.xy) / blurArea.zw;
    tint = vertexColor;
    gl_Position = vec4(vertexPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Each mask term is the distance to a rounded box, negative inside, turned into an edge one pixel
// wide: 0 gives half coverage, half a pixel inward gives 1. With BLURS_BEHIND, the blurred screen
// fills what the tint leaves open: an opaque texel tinted to alpha 0.25 takes 0.75 of it, times
// behindOpacity. `picture` is not set here, as a sampler starts at unit 0.
constexpr std::string_view FRAGMENT_SOURCE = R"(
uniform sampler2D picture;
uniform sampler2D behind;
uniform float behindOpacity;
// The centre, and half the size less the radius.
uniform vec4 maskBoxes[MAX_MASK_TERMS];
// The radius, and 1 for inside or -1 for outside.
uniform vec2 maskEdges[MAX_MASK_TERMS];
uniform float maskInversion;
in vec2 uv;
in vec2 behindUv;
in vec4 tint;
out vec4 color;

float MaskCoverage() {
    float coverage = 1.0;
    for (int i = 0; i < MASK_TERMS; ++i) {
        vec2 beyond = abs(gl_FragCoord.xy - maskBoxes[i].xy) - maskBoxes[i].zw;
        float distance = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - maskEdges[i].x;
        coverage *= clamp(0.5 - distance * maskEdges[i].y, 0.0, 1.0);
    }
    return abs(maskInversion - coverage);
}

void main() {
    vec4 texel = IS_TEXTURED ? texture(picture, uv, LEVEL_BIAS) : vec4(1.0);
    if (IS_CUT_OUT) texel = vec4(1.0 - texel.a);
    // A vertex that is not tinted is white, which leaves the texel as it is: one program for both costs a product a
    // pixel and saves the driver a program's memory.
    color = texel * tint;
    if (BLURS_BEHIND) color += vec4(texture(behind, behindUv).rgb, 1.0) * (texel.a - color.a) * behindOpacity;
    if (MASK_TERMS > 0) color *= MaskCoverage();
})";

void SetMask(const Program& program, const Mask& mask) {
    std::array<Vec4, Mask::MAX_TERMS> boxes;
    std::array<engine::Vec2, Mask::MAX_TERMS> edges;
    GLsizei count = 0;
    for (const auto& [box, side] : mask.Terms()) {
        // A box of 100 by 40 with radius 10 is sent as 40 and 10; the shader takes the radius off
        // the distance, which rounds the corners.
        boxes[count] = {box.rect.Center(), box.rect.size / 2.0f - box.radius};
        edges[count++] = {box.radius, side == Mask::Side::Inside ? 1 : -1};
    }
    // `count` equals the program's MASK_TERMS, since both come from the same terms, so the shader
    // does not read entries left from an earlier mask.
    glUniform4fv(program.Uniform("maskBoxes"), count, &boxes[0].x);
    glUniform2fv(program.Uniform("maskEdges"), count, &edges[0].x);
    glUniform1f(program.Uniform("maskInversion"), mask.IsInverted() ? 1 : 0);
}

} // namespace

void SpriteShader::Use(const engine::Batch& batch, engine::Vec2i screenSize, float behindOpacity) {
    const engine::Surface& surface = batch.surface;
    const Program& program = ProgramFor(
        {surface.texture != nullptr, surface.isCutOut, surface.shading, batch.mask ? batch.mask->Terms().size() : 0});
    program.Use();
    glUniform2f(program.Uniform("screenSize"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    if (batch.mask) {
        SetMask(program, *batch.mask);
    }
    if (surface.shading != Shading::Plain) {
        const engine::Rect& area = batch.blurArea;
        glUniform4f(program.Uniform("blurArea"), area.min.x, area.min.y, area.size.x, area.size.y);
        glUniform1i(program.Uniform("behind"), BEHIND_UNIT);
        glUniform1f(program.Uniform("behindOpacity"), behindOpacity);
    }
}

// The reference outlives later insertions, because std::map does not move its elements. A Program
// cannot be copied or moved, so try_emplace builds it in place; if that throws, nothing is stored.
const Program& SpriteShader::ProgramFor(const Features& features) {
    if (const auto found = programs.find(features); found != programs.end()) {
        return found->second;
    }
    // GLSL ES does not turn an int into a float, so {:f} is used to write LEVEL_BIAS with a
    // decimal point, as -0.400000.
    const std::string constants =
        fmt::format("const bool IS_TEXTURED = {}, IS_CUT_OUT = {}, BLURS_TEXTURE = {}, BLURS_BEHIND = {};"
                    "const int MASK_TERMS = {}, MAX_MASK_TERMS = {};"
                    "const float LEVEL_BIAS = {:f};",
                    features.isTextured, features.isCutOut, features.shading == Shading::Blur,
                    features.shading == Shading::BlurBehind, features.maskTerms, Mask::MAX_TERMS, Texture::LEVEL_BIAS);
    return programs.try_emplace(features, constants, VERTEX_SOURCE, FRAGMENT_SOURCE).first->second;
}

} // namespace platform::gl
