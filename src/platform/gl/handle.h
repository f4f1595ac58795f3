#pragma once

#include <GLES3/gl3.h>

#include <atomic>
#include <cstdint>

namespace platform::gl {

/// How many drawing contexts have gone, each with every object that it and the contexts sharing with it held.
inline std::atomic<std::uint64_t> contextsGone = 0;

/// Owns one object of the current GL context. One that outlives its context, as a texture that waited to be
/// destroyed may, is gone with it: its name may by then stand for another context's object.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    ~Handle() {
        if (context == contextsGone) {
            Delete(1, &name);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    std::uint64_t context = contextsGone;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;

} // namespace platform::gl
