#pragma once
#include "engine/ui/draw/FontAtlas.h"
#include "engine/ui/draw/UiMesh.h"
#include "engine/ui/draw/UiMeshBuilder.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class GlProgram;
class GlTextureCache;

// Draws the UI of the frame over whatever the target holds, with blending and no depth: the UI
// is always above the 3-D scene, and within it the draw order decides what covers what.
class GlUiPainter {
public:
    GlUiPainter(const std::filesystem::path& fontFile, GlTextureCache& textures);
    ~GlUiPainter();
    GlUiPainter(const GlUiPainter&) = delete;
    GlUiPainter& operator=(const GlUiPainter&) = delete;

    // `blurredFrame` is asked for the texture of images that show the blurred frame, at their
    // turn in the drawing order, so the blur takes in the UI drawn under them; it answers with
    // the frame's target and viewport bound again.
    void Paint(const std::function<unsigned int()>& blurredFrame);

private:
    // Binds what the UI is drawn with.
    void Use() const;

    GlTextureCache& m_textures;
    FontAtlas m_font;
    UiMeshBuilder m_builder;
    UiMesh m_mesh;
    std::unique_ptr<GlProgram> m_program;
    int m_screenSizeUniform = -1;
    int m_cutOutUniform = -1;
    unsigned int m_fontTexture = 0;
    unsigned int m_vertexArray = 0;
    unsigned int m_vertexBuffer = 0;
};

} // namespace engine
