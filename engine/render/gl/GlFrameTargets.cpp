/*
 * Builds and frees two framebuffers as one set, so both have the same size. Resize frees the old
 * set, then makes the scene target and the frame target, checking each while it is bound. It
 * leaves the frame target bound, so a caller must bind the one it wants afterwards.
 */
#include "engine/render/gl/GlFrameTargets.h"

#include "engine/render/gl/GlError.h"

#include <GLES3/gl3.h>

#include <string>

namespace engine {
namespace {

// Leaves the new texture bound. Its storage is fixed at this size, with no smaller mip levels.
GLuint ColorTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Checks whichever framebuffer is bound now, so it must follow the attachments directly.
void RequireComplete(const char* what, glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GlError(std::string("the driver cannot build the ") + what + " target of " + std::to_string(size.x) +
                      " x " + std::to_string(size.y) + " pixels");
    }
}

} // namespace

GlFrameTargets::~GlFrameTargets() { Free(); }

void GlFrameTargets::Resize(glm::ivec2 size) {
    if (size == m_size) {
        return;
    }
    Free();
    m_size = size;

    m_sceneColor = ColorTexture(size);
    // Depth is needed for testing alone and is not sampled later, so a renderbuffer is enough.
    glGenRenderbuffers(1, &m_sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &m_sceneFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_sceneColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
    RequireComplete("scene", size);

    // No depth here: the frame is composed as flat layers with the depth test off.
    m_frameColor = ColorTexture(size);
    glGenFramebuffers(1, &m_frameFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_frameColor, 0);
    RequireComplete("frame", size);
}

void GlFrameTargets::Free() {
    glDeleteFramebuffers(1, &m_sceneFramebuffer);
    glDeleteFramebuffers(1, &m_frameFramebuffer);
    glDeleteTextures(1, &m_sceneColor);
    glDeleteTextures(1, &m_frameColor);
    glDeleteRenderbuffers(1, &m_sceneDepth);
    // Zero names make a second Free harmless, and the zero size makes the next Resize build again.
    m_sceneFramebuffer = m_frameFramebuffer = m_sceneColor = m_frameColor = m_sceneDepth = 0;
    m_size = glm::ivec2(0);
}

} // namespace engine
