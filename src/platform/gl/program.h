#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace platform::gl {

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// `prelude` goes before both sources. Throws with the compiler's message.
    Program(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    /// Setting a uniform that the program does not have does nothing.
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(name, uniformName); }

private:
    GLuint name;
};

} // namespace platform::gl
