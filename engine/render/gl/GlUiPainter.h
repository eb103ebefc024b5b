#pragma once
#include "engine/ui/draw/FontAtlas.h"
#include "engine/ui/draw/UiMesh.h"
#include "engine/ui/draw/UiMeshBuilder.h"

#include <filesystem>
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

    void Paint();

private:
    GlTextureCache& m_textures;
    FontAtlas m_font;
    UiMeshBuilder m_builder;
    UiMesh m_mesh;
    std::unique_ptr<GlProgram> m_program;
    int m_screenSizeUniform = -1;
    unsigned int m_fontTexture = 0;
    unsigned int m_vertexArray = 0;
    unsigned int m_vertexBuffer = 0;
};

} // namespace engine
