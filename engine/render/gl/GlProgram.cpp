/*
 * Compiles two shaders, links them and keeps just the program. The destructor does not run when
 * the constructor throws, so each failing step deletes what was made before it and then reports
 * the driver's log.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/GlError.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {
namespace {

// A length of zero still gets one zeroed character, so the answer is then an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // The log belongs to the shader and must be read before the shader is deleted.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw GlError("the " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of " + name +
                      " does not compile: " + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource) : m_name(std::move(name)) {
    const GLuint vertex = Compile(m_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(m_name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is not yet owned by any program, so nothing else would free it.
        glDeleteShader(vertex);
        throw;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // Still attached, the shaders are merely marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(m_program, true);
        glDeleteProgram(m_program);
        throw GlError("the shaders of " + m_name + " do not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(m_program); }

void GlProgram::Use() const { glUseProgram(m_program); }

// A location stays the same for the life of the program, which is linked once, so callers can look
// it up once and keep it. GL silently ignores values set at -1.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(m_program, name); }

} // namespace engine
