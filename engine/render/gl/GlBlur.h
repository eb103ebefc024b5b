#pragma once
#include "engine/render/gl/GlProgram.h"

#include <glm/vec2.hpp>

namespace engine {

// The blurred copy of a frame that windows show behind them: the frame is shrunk to a quarter
// of its size and blurred there with a separable Gaussian, a horizontal and a vertical pass,
// twice. Working on the small picture keeps the blur wide and cheap.
class GlBlur {
public:
    static constexpr int kDownsample = 4;
    static constexpr int kIterations = 2;

    GlBlur();
    ~GlBlur();
    GlBlur(const GlBlur&) = delete;
    GlBlur& operator=(const GlBlur&) = delete;

    // Blurs the texture `source` of `size` pixels and answers the texture holding the result.
    // Leaves the framebuffer, viewport and program bindings changed.
    unsigned int Blur(unsigned int source, glm::ivec2 size);

private:
    void Resize(glm::ivec2 size);
    void Free();
    void Pass(unsigned int source, unsigned int targetFramebuffer, glm::vec2 step);

    GlProgram m_program;
    int m_stepUniform = -1;
    unsigned int m_vertexArray = 0;
    glm::ivec2 m_size{0};
    unsigned int m_textures[2] = {0, 0};
    unsigned int m_framebuffers[2] = {0, 0};
};

} // namespace engine
