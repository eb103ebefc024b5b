#pragma once
#include <glm/vec2.hpp>

namespace engine {

// The two off-screen pictures of a frame, both of the letterboxed screen's size: the scene
// (colour and depth) that the cameras draw into, and the finished frame (scene after the screen
// effect, with the UI over it). The finished frame outlives the frame, so a screenshot can be
// taken after it has been shown.
class GlFrameTargets {
public:
    GlFrameTargets() = default;
    ~GlFrameTargets();
    GlFrameTargets(const GlFrameTargets&) = delete;
    GlFrameTargets& operator=(const GlFrameTargets&) = delete;

    // Builds the targets for a new size; keeps them when the size is the same.
    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const { return m_size; }

    unsigned int SceneFramebuffer() const { return m_sceneFramebuffer; }
    unsigned int SceneColor() const { return m_sceneColor; }
    unsigned int FrameFramebuffer() const { return m_frameFramebuffer; }
    unsigned int FrameColor() const { return m_frameColor; }

private:
    void Free();

    glm::ivec2 m_size{0};
    unsigned int m_sceneFramebuffer = 0;
    unsigned int m_sceneColor = 0;
    unsigned int m_sceneDepth = 0;
    unsigned int m_frameFramebuffer = 0;
    unsigned int m_frameColor = 0;
};

} // namespace engine
