/*
 * Compiles GLSL text into shader objects and links them in pairs into programs. A failure in
 * either step is logged with the driver's message and returned as 0, a value GL does not give to
 * real objects.
 */
#include "platform/engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include "platform/engine/core/Log.h"

namespace engine::gl {

namespace {

GLuint compile(GLenum type, const std::string& source, const char* what) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::error(std::string("Renderer: shader '") + what + "' failed: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

const char* const kFullscreenTriangleVs = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

unsigned linkProgram(const char* vertex, const char* fragment, const char* what,
                     const std::string& prelude) {
    // GLSL wants the version directive first, so the prelude has to follow it.
    const std::string head = "#version 330 core\n" + prelude;
    GLuint v = compile(GL_VERTEX_SHADER, head + vertex, what);
    GLuint f = compile(GL_FRAGMENT_SHADER, head + fragment, what);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::error(std::string("Renderer: program '") + what + "' failed to link: " + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace engine::gl
