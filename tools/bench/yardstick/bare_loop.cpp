// The yardstick: the reference frame drawn by hand with SDL and OpenGL ES alone, in one draw call a frame.
// Reports when its first frame was finished and the median time of a frame.

#include "bench/reference_frame.h"
#include "bench/report.h"
#include "bench/timing.h"
#include "platform/gl/context_request.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using namespace bench::reference;

// The attribute pointers in Run depend on this layout: position at byte 0, texture coordinates at
// 8, colour at 16, 20 bytes in all.
struct Vertex {
    float x, y, u, v;
    std::uint32_t color;
};

// Positions come in pixels and leave in clip space: an x of 0 becomes -1, half the screen's width
// becomes 0 and the full width 1. Y grows upwards. The fixed locations are the attribute numbers
// that Run enables.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, texel) * tint;
})";

// Adds SDL's last error, so it is meant for failures of SDL calls; Compile throws its own message.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        throw std::runtime_error("a shader of the bare loop does not compile");
    }
    return shader;
}

GLuint Program() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX_SHADER));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER));
    glLinkProgram(program);
    return program;
}

// `place` is in screen pixels with y upwards, `region` in texture pixels with y downwards, so the
// lower corners take v1 and the upper ones v0.
void AddQuad(std::vector<Vertex>& vertices, const Box& place, const Box& region) {
    const float u0 = region.x / TEXTURE_SIDE;
    const float v0 = region.y / TEXTURE_SIDE;
    const float u1 = (region.x + region.width) / TEXTURE_SIDE;
    const float v1 = (region.y + region.height) / TEXTURE_SIDE;
    const float x1 = place.x + place.width;
    const float y1 = place.y + place.height;
    // The texture's top row is at the top of the quad.
    const Vertex corners[4] = {{place.x, place.y, u0, v1, 0xffffffff},
                               {x1, place.y, u1, v1, 0xffffffff},
                               {x1, y1, u1, v0, 0xffffffff},
                               {place.x, y1, u0, v0, 0xffffffff}};
    // Two triangles that share the diagonal from corner 0 to corner 2. Without an index buffer
    // each quad costs six vertices.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices.push_back(corners[corner]);
    }
}

// The order is the order of drawing: there is no depth test, so later quads cover earlier ones and
// the backdrop has to come first. Clearing keeps the vector's capacity, so later frames need not
// allocate.
void FillFrame(std::vector<Vertex>& vertices, double seconds) {
    vertices.clear();
    AddQuad(vertices, BACKDROP, BACKDROP_REGION);
    for (const Box& panel : PANELS) {
        AddQuad(vertices, panel, PANEL_REGION);
    }
    for (int index = 0; index < MOVING_COUNT; ++index) {
        const auto [x, y] = SpriteCentre(index, seconds);
        AddQuad(vertices, {x - SPRITE_SIDE / 2, y - SPRITE_SIDE / 2, SPRITE_SIDE, SPRITE_SIDE}, SPRITE_REGION);
    }
}

void Run(int frames) {
    // SDL reads these hints while it starts, so they precede SDL_InitSubSystem. The override
    // priority makes "offscreen" win even over a driver named in the environment.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("no video");
    }
    // SDL applies its GL attributes when it creates a window, so the request has to come first.
    platform::gl::RequestContext();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        Fail("no OpenGL ES 3.0 window");
    }

    const GLuint program = Program();
    glUseProgram(program);
    // glUniform calls act on the program in use, which is why glUseProgram stands before them.
    glUniform2f(glGetUniformLocation(program, "screen"), SCREEN_WIDTH, SCREEN_HEIGHT);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<std::uint8_t> pixels = TexturePixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIDE, TEXTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter wants mipmaps. This texture has a single level and would count
    // as incomplete with it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(8));
    glEnableVertexAttribArray(2);
    // Normalising turns a byte of 255 into 1.0, so the white that AddQuad writes leaves the
    // texture's colours unchanged.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(16));
    glEnable(GL_BLEND);
    // The source factor of one takes colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);

    std::vector<Vertex> vertices;
    std::vector<double> times;
    // Runs one pass more than `frames`: pass 0 is reported as the first frame and kept out of the
    // median, so 300 frames give 300 samples.
    for (int frame = 0; frame <= frames; ++frame) {
        const double start = bench::MonotonicSeconds();
        FillFrame(vertices, frame * FRAME_SECONDS);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // A new store each frame spares the driver a wait for the frame that may still read the
        // old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        // Waits until the drawing is done; without it the time would cover little more than
        // handing over the commands.
        glFinish();
        const double end = bench::MonotonicSeconds();
        if (frame == 0) {
            // This is a moment on the machine's shared clock and not a duration, so the parent can
            // subtract its own starting moment.
            bench::Report("first-frame", end);
        } else {
            times.push_back(end - start);
        }
    }
    bench::Report("frame", bench::Median(times));
}

} // namespace

int main(int argc, char** argv) {
    try {
        // atoi gives 0 for text that is no number, and the floor makes that 1, so the median has
        // at least one sample.
        Run(argc > 1 ? std::max(std::atoi(argv[1]), 1) : 300);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-bare: %s\n", error.what());
        return 1;
    }
}
