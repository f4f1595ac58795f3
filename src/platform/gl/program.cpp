/*
 * Builds one GL program from two shader sources. No stage is checked by itself: the constructor
 * gathers both compile logs and throws them only if linking fails, as it must when a stage did not
 * compile.
 */
#include "platform/gl/program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace platform::gl {
namespace {

// The signature of the shader and program getters is the same, so this serves both. A log over
// 1023 characters is cut.
std::string LogOf(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    return log.data();
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);
    return LogOf(shader, glGetShaderInfoLog);
}

} // namespace

Program::Program(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram()) {
    std::string log = Attach(name, GL_VERTEX_SHADER, prelude, vertexSource);
    log += Attach(name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        log += LogOf(name, glGetProgramInfoLog);
        // A constructor that throws gets no destructor call, so the name is deleted here.
        glDeleteProgram(name);
        throw std::runtime_error("the graphics driver refused a shader: " + log);
    }
}

} // namespace platform::gl
