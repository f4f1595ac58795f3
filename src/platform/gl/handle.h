#pragma once

#include <GLES3/gl3.h>

namespace platform::gl {

/// Owns one object of the current GL context.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    ~Handle() { Delete(1, &name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;

} // namespace platform::gl
