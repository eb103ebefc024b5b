#pragma once
#include <string>

namespace engine {

// A linked vertex and fragment shader pair. Throws GlError with the driver's log when either
// does not compile or they do not link.
class GlProgram {
public:
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // -1 when the shader has no such uniform (the driver may drop unused ones).
    int Uniform(const char* name) const;

private:
    std::string m_name;
    unsigned int m_program = 0;
};

} // namespace engine
