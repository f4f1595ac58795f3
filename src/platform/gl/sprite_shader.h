#pragma once

#include "engine/render/graphics_device.h"
#include "platform/gl/program.h"

#include <map>

namespace platform::gl {

/// The shader that draws batches. It is compiled once for each set of features that is met, without the others.
class SpriteShader {
public:
    enum Attribute : GLuint { POSITION, UV, COLOR };
    /// The texture unit of the blurred screen. The batch's own texture is on the first.
    static constexpr GLint BEHIND_UNIT = 1;

    /// `behindOpacity` is how much of the blurred screen replaces the sharp one.
    void Use(const engine::Batch& batch, engine::Vec2i screenSize, float behindOpacity);

private:
    struct Features {
        bool isTextured;
        bool isCutOut;
        engine::Shading shading;
        std::size_t maskTerms;

        auto operator<=>(const Features&) const = default;
    };

    const Program& ProgramFor(const Features& features);

    std::map<Features, Program> programs;
};

} // namespace platform::gl
