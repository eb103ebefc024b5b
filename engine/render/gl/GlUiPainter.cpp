/*
 * Draws the UI as one vertex upload followed by a draw call per batch, in mesh order. The
 * constructor prepares the program, the font atlas texture and the vertex layout once. Paint then
 * rebuilds the mesh, calls Use to bind the drawing state, and calls it again after the blur
 * callback, which may do GL work of its own. The texture cache is held by reference and must
 * outlive the painter.
 */
#include "engine/render/gl/GlUiPainter.h"

#include "engine/core/LogicalScreen.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/Image.h"

#include <GLES3/gl3.h>

#include <optional>

namespace engine {
namespace {

// A name no generated picture can have, so the atlas never shadows a sprite.
const char* const kFontTexture = "#font";

// With a buffer bound, GL takes the attribute's byte offset through a pointer parameter.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

GlUiPainter::GlUiPainter(const std::filesystem::path& fontFile, GlTextureCache& textures)
    : m_textures(textures), m_font(fontFile), m_builder(m_font, kFontTexture),
      m_program(std::make_unique<GlProgram>("the UI", shader_sources::kUiVertex, shader_sources::kUiFragment)) {
    m_screenSizeUniform = m_program->Uniform("u_screenSize");
    m_cutOutUniform = m_program->Uniform("u_cutOut");
    m_fontTexture = GlTextureCache::Upload(m_font.Picture());

    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    constexpr GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    // The call records the buffer bound at this moment in the vertex array, so both must be bound
    // first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

GlUiPainter::~GlUiPainter() {
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteTextures(1, &m_fontTexture);
}

void GlUiPainter::Use() const {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, and an opaque
    // target stays opaque. The colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_program->Use();
    glUniform2f(m_screenSizeUniform, LogicalScreen::kWidth, LogicalScreen::kHeight);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vertexArray);
    // The array buffer binding is not part of the vertex array, and the upload in Paint writes to
    // whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
}

void GlUiPainter::Paint(const std::function<unsigned int()>& blurredFrame) {
    m_builder.Build(m_mesh);
    if (m_mesh.Vertices().empty()) {
        return;
    }
    Use();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_mesh.Vertices().size() * sizeof(UiVertex)),
                 m_mesh.Vertices().data(), GL_STREAM_DRAW);
    // Texts and images take turns, so a batch often keeps the texture or the cut-out of the one
    // before: each is set when it changes only (in a browser every GL call crosses into the page).
    unsigned int boundTexture = 0;
    // Empty differs from both true and false, so the first batch sets the uniform whatever the
    // last Paint left in it.
    std::optional<bool> cutOut;
    for (const UiBatch& batch : m_mesh.Batches()) {
        if (batch.texture == kBlurredFrameSprite) {
            const unsigned int blurred = blurredFrame();
            // The program must be current again before the cut-out uniform is set below; clearing
            // cutOut then makes that happen.
            Use();
            glBindTexture(GL_TEXTURE_2D, blurred);
            boundTexture = blurred;
            cutOut.reset();
        } else if (const unsigned int texture =
                       batch.texture == kFontTexture ? m_fontTexture : m_textures.Find(batch.texture);
                   texture != boundTexture) {
            // Find may have bound a texture while uploading it. A new texture's id differs from
            // boundTexture, so that case also comes through here and the record stays right.
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        if (cutOut != batch.cutOut) {
            glUniform1f(m_cutOutUniform, batch.cutOut ? 1.0f : 0.0f);
            cutOut = batch.cutOut;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    }
    glBindVertexArray(0);
}

} // namespace engine
