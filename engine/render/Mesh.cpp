/*
 * Takes over the vertex and index lists and checks that they agree, so construction fails rather
 * than yielding a mesh whose indices point past its vertices. A mesh with no vertices and no
 * indices passes.
 */
#include "engine/render/Mesh.h"

#include "engine/render/RenderError.h"

#include <algorithm>
#include <string>

namespace engine {

Mesh::Mesh(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
           std::vector<std::uint32_t> indices)
    : m_positions(std::move(positions)), m_normals(std::move(normals)), m_uvs(std::move(uvs)),
      m_indices(std::move(indices)) {
    // Counted from the member, because the parameter has already been moved from.
    const std::size_t vertices = m_positions.size();
    if (m_normals.size() != vertices || m_uvs.size() != vertices) {
        throw RenderError("a mesh needs one normal and one uv per vertex: " + std::to_string(vertices) +
                          " positions, " + std::to_string(m_normals.size()) + " normals, " +
                          std::to_string(m_uvs.size()) + " uvs");
    }
    // Three indices make a triangle, so a remainder would leave one incomplete.
    if (m_indices.size() % 3 != 0) {
        throw RenderError("a mesh's index count must be a multiple of 3, not " + std::to_string(m_indices.size()));
    }
    // With 4 vertices the valid indices are 0 to 3; the first one outside is named in the error.
    if (auto bad = std::find_if(m_indices.begin(), m_indices.end(), [vertices](std::uint32_t i) { return i >= vertices; });
        bad != m_indices.end()) {
        throw RenderError("mesh index " + std::to_string(*bad) + " is past its " + std::to_string(vertices) + " vertices");
    }
}

} // namespace engine
