/*
 * Collects triangles in the order they are added and groups neighbours with the same texture and
 * cut-out flag into batches. AddQuad goes through AddTriangle, which alone opens batches, so the
 * batches cover the vertices without gaps.
 */
#include "engine/ui/draw/UiMesh.h"

namespace engine {

void UiMesh::Clear() {
    m_vertices.clear();
    m_batches.clear();
}

void UiMesh::AddTriangle(const std::string& texture, const UiVertex& a, const UiVertex& b, const UiVertex& c,
                         bool cutOut) {
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().cutOut != cutOut) {
        // Must come before the insert below: the vertex count so far is the new batch's first
        // vertex.
        m_batches.push_back({texture, cutOut, m_vertices.size(), 0});
    }
    m_vertices.insert(m_vertices.end(), {a, b, c});
    m_batches.back().vertexCount += 3;
}

void UiMesh::AddQuad(const std::string& texture, const UiRect& rect, const UiRect& uv, const glm::vec4& color,
                     bool cutOut) {
    const UiVertex lowLeft{rect.min, uv.min, color};
    const UiVertex lowRight{{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color};
    const UiVertex highRight{rect.max, uv.max, color};
    const UiVertex highLeft{{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color};
    // Both triangles run anticlockwise with y up and share one diagonal.
    AddTriangle(texture, lowLeft, lowRight, highRight, cutOut);
    AddTriangle(texture, lowLeft, highRight, highLeft, cutOut);
}

} // namespace engine
