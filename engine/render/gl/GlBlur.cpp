/*
 * Blurs by bouncing a picture between two small textures that this object owns. Blur sizes the
 * pair, sets the GL state once, then alternates Pass: the horizontal one writes texture 0, the
 * vertical one reads it and writes texture 1, which feeds the next round. The texture it answers
 * is overwritten by the next call and deleted when the size changes.
 */
#include "engine/render/gl/GlBlur.h"

#include "engine/render/gl/GlError.h"
#include "engine/render/gl/GlShaderSources.h"

#include <GLES3/gl3.h>

#include <glm/common.hpp>

namespace engine {

GlBlur::GlBlur()
    : m_program("the blur", shader_sources::kFullScreenVertex, shader_sources::kBlurFragment),
      m_stepUniform(m_program.Uniform("u_step")) {
    glGenVertexArrays(1, &m_vertexArray);
}

GlBlur::~GlBlur() {
    Free();
    glDeleteVertexArrays(1, &m_vertexArray);
}

// GL ignores the name 0 in deletes, so this also works before the first Resize and when called
// twice.
void GlBlur::Free() {
    glDeleteFramebuffers(2, m_framebuffers);
    glDeleteTextures(2, m_textures);
    m_framebuffers[0] = m_framebuffers[1] = m_textures[0] = m_textures[1] = 0;
    m_size = glm::ivec2(0);
}

void GlBlur::Resize(glm::ivec2 size) {
    if (size == m_size) {
        return;
    }
    Free();
    m_size = size;
    glGenTextures(2, m_textures);
    glGenFramebuffers(2, m_framebuffers);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        // This storage cannot be resized, which is why a new size needs new textures.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Samples taken past the border repeat the edge pixel instead of wrapping in colour from
        // the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_textures[i], 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw GlError("the driver cannot build the blur's target of " + std::to_string(size.x) + " x " +
                          std::to_string(size.y) + " pixels");
        }
    }
}

// One direction of the Gaussian; `step` is one texel of the target along that direction, in
// the source's texture coordinates.
void GlBlur::Pass(unsigned int source, unsigned int targetFramebuffer, glm::vec2 step) {
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform2f(m_stepUniform, step.x, step.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

unsigned int GlBlur::Blur(unsigned int source, glm::ivec2 size) {
    // A 540 x 960 source gives 135 x 240; a source under four pixels wide or high still gets one
    // pixel, since storage of zero size is an error.
    Resize(glm::max(size / kDownsample, glm::ivec2(1)));
    const glm::vec2 texel = 1.0f / glm::vec2(m_size);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, m_size.x, m_size.y);
    m_program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vertexArray);
    // The first pass reads the full-size source into the small target, so the shrinking happens
    // there.
    unsigned int from = source;
    for (int i = 0; i < kIterations; ++i) {
        Pass(from, m_framebuffers[0], {texel.x, 0});
        Pass(m_textures[0], m_framebuffers[1], {0, texel.y});
        from = m_textures[1];
    }
    glBindVertexArray(0);
    return m_textures[1];
}

} // namespace engine
