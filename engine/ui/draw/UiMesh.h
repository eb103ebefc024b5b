#pragma once
#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {

struct UiVertex {
    glm::vec2 position{0.0f}; // screen pixels, origin lower left
    glm::vec2 uv{0.0f};       // v = 0 at the bottom of the picture
    glm::vec4 color{1.0f};
};

// Triangles that follow each other in the mesh and share one texture.
struct UiBatch {
    std::string texture; // empty: plain colour
    // The texture's alpha is turned inside out: the colour shows where the picture is clear.
    bool cutOut = false;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
};

// The UI of one frame as triangles in drawing order, cut into batches wherever the texture
// changes, so a backend draws it with one call per batch and keeps the order intact.
class UiMesh {
public:
    void Clear();
    void AddTriangle(const std::string& texture, const UiVertex& a, const UiVertex& b, const UiVertex& c,
                     bool cutOut = false);
    // A rectangle showing the uv rectangle of the texture (turned inside out for a cut-out).
    void AddQuad(const std::string& texture, const UiRect& rect, const UiRect& uv, const glm::vec4& color,
                 bool cutOut = false);

    const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    const std::vector<UiBatch>& Batches() const { return m_batches; }

private:
    std::vector<UiVertex> m_vertices;
    std::vector<UiBatch> m_batches;
};

} // namespace engine
