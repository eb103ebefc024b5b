#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Triangles with a normal and a texture coordinate per vertex. A mesh cannot change once built,
// so a backend may upload it the first time it is drawn and keep the upload for as long as the
// mesh lives (meshes are shared through shared_ptr<const Mesh>).
//
// Winding: seen from the side a triangle faces, its vertices run clockwise, that is
// cross(b - a, c - a) points along the face's normal in our +x right, +y up, +z forward world.
class Mesh {
public:
    // Throws RenderError unless there is one normal and one texture coordinate per position,
    // the index count is a multiple of three and every index names a vertex.
    Mesh(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
         std::vector<std::uint32_t> indices);

    const std::vector<glm::vec3>& Positions() const { return m_positions; }
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    const std::vector<glm::vec2>& Uvs() const { return m_uvs; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    std::size_t TriangleCount() const { return m_indices.size() / 3; }

private:
    std::vector<glm::vec3> m_positions;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uvs;
    std::vector<std::uint32_t> m_indices;
};

} // namespace engine
